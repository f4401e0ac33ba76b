#include "Startup/ConsentGate.h"

#include "Startup/HelmixConnect.h"

#include "Common/CUtility.h"
#include "Controls/AfterFirstPaint.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QtConcurrentRun>

#include <memory>

namespace ConsentGate {
namespace {

QString NeedShowPrivacy()
{
    QString value;
    CUtility::readUserValue(QStringLiteral("user.ini"), QStringLiteral("needShowPrivacy"), value);
    return value;
}

} // namespace

FirstWindow Open(HelmixConnect* consent, int timeoutMs, const std::function<void()>& makeMainWindow,
                 const std::function<void()>& showMainWindow)
{
    const bool pending = NeedShowPrivacy() == QLatin1String("1");
    if (!pending) {
        // The request's round trip and the window's build overlap; the answer is awaited below.
        QFuture<void> policy = QtConcurrent::run([consent, timeoutMs] { consent->requestPolicy(timeoutMs); });
        makeMainWindow();
        policy.waitForFinished();
    }
    if (NeedShowPrivacy() != QLatin1String("1")) {
        showMainWindow();
        qInfo().noquote() << "first window: main window";
        return FirstWindow::Main;
    }
    // Made already when the policy service asked for the consent; else behind the consent window.
    auto made = std::make_shared<bool>(!pending);
    const auto makeOnce = [made, makeMainWindow] {
        if (*made)
            return;
        *made = true;
        makeMainWindow();
    };
    QObject::connect(
        consent, &HelmixConnect::sigOK, consent,
        [makeOnce, showMainWindow] {
            makeOnce();
            showMainWindow();
        },
        Qt::DirectConnection);
    if (pending)
        AfterFirstPaint::Run(consent, makeOnce);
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
