#include "ConsentGate.h"

#include "HelmixConnect.h"

#include "Common/CUtility.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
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

// Runs its action on the event loop's turn after the window's first paint, once.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            QTimer::singleShot(0, m_window, m_action);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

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
        new AfterFirstPaint(consent, makeOnce);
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
