#include "Controls/FontHelper.h"

#include "Common/LanguageFont.h"

#include <QApplication>

namespace {

int g_registrations = 0;

} // namespace

FontHelper::FontHelper()
{
    ++g_registrations;
    // Registered from the resources in place, without a copy of the files.
    m_medium = LanguageFont::LoadApplicationFont(QStringLiteral(":/font/Roboto-Medium.ttf"));
    m_regular = LanguageFont::LoadApplicationFont(QStringLiteral(":/font/Roboto-Regular.ttf"));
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
