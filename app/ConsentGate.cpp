#include "ConsentGate.h"

#include "HelmixConnect.h"

#include "Common/CUtility.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace ConsentGate {
namespace {

QString NeedShowPrivacy()
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), QStringLiteral("needShowPrivacy"), value);
    return value;
}

} // namespace

FirstWindow Open(HelmixConnect* consent, int timeoutMs, const std::function<void()>& showMainWindow)
{
    if (NeedShowPrivacy() != QLatin1String("1"))
        consent->requestPolicy(timeoutMs);
    if (NeedShowPrivacy() != QLatin1String("1")) {
        showMainWindow();
        qInfo().noquote() << "first window: main window";
        return FirstWindow::Main;
    }
    QObject::connect(consent, &HelmixConnect::sigOK, consent, showMainWindow, Qt::DirectConnection);
    // Centred on the primary screen, where a window manager would not place it itself.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        consent->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, consent->size(),
                                                 screen->availableGeometry()));
    }
    consent->show();
    qInfo().noquote() << "first window: consent window";
    return FirstWindow::Consent;
}

} // namespace ConsentGate
