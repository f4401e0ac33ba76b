#include "Controls/FontHelper.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

int g_registrations = 0;

QString RegisterFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

FontHelper::FontHelper()
{
    ++g_registrations;
    m_medium = RegisterFont(":/font/Roboto-Medium.ttf");
    m_regular = RegisterFont(":/font/Roboto-Regular.ttf");
}

FontHelper& FontHelper::Instance()
{
    static FontHelper helper;
    return helper;
}

QString FontHelper::Family() const
{
    return QApplication::font().family();
}

int FontHelper::RegistrationCount()
{
    return g_registrations;
}
