/*
 * Bridges the legacy upgrade dialogs to the rest of the program through small free functions. Main
 * window requests look the window up on each call; without one they do nothing, except that
 * TopWindow falls back to CUtility and WindowSignals gives null. Tips are built hidden by MakeTip,
 * then centred and displayed by ShowModal or ShowCentred. The quit handler is shared state, so a
 * mutex guards it.
 */
#include "UI/FirmwareUpgrade/LegacyUpgradeSupport.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Controls/FontHelper.h"
#include "Controls/HXTipWidget.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProgressBar>
#include <QVariantMap>

#include <algorithm>
#include <mutex>

namespace LegacyUpgrade {

namespace {
std::mutex g_quitLock;
std::function<void()> g_quit;
} // namespace

void QuitApplication()
{
    qDebug().noquote() << "mainwin exit()...";
    // The handler is copied under the lock and called after its release, so a handler that itself
    // calls SetQuitHandler does not deadlock on the non-recursive mutex.
    std::function<void()> quit;
    {
        std::lock_guard<std::mutex> lock(g_quitLock);
        quit = g_quit;
    }
    if (quit) {
        quit();
        return;
    }
    // The exiting mark comes before the request to quit, so code that runs during shutdown can
    // already see it.
    CUtility::setAppExiting();
    QCoreApplication::quit();
}

void SetQuitHandler(std::function<void()> quit)
{
    std::lock_guard<std::mutex> lock(g_quitLock);
    g_quit = std::move(quit);
}

void SetAppUpgrading(bool on)
{
    CUtility::GetInstance()->setUpdating(on);
    CUtility::GetInstance()->setUpgradeInProgress(on);
}

bool IsAppUpgrading()
{
    return CUtility::GetInstance()->isUpdating();
}

void SetTitleBarEnabled(bool enabled)
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->setTitleBarCtrlEnabled(enabled);
}

void SetGlobalPage(int index)
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->setGlobalPage(index);
}

void UpdateDeviceButtons()
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->updateDeviceButtons();
}

QWidget* TopWindow()
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        return window->topWindow();
    return CUtility::getTopWindow();
}

MainWindowSignals* WindowSignals()
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    // Callers have to test for null before they connect to the result.
    return window ? window->windowSignals() : nullptr;
}

QFont PixelFont(int pixels)
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(pixels);
    return font;
}

void ShowModal(HXTipWidget* tip)
{
    CUtility::moveToScreenCenter(tip);
    tip->exec();
}

void ShowCentred(HXTipWidget* tip)
{
    CUtility::moveToScreenCenter(tip);
    tip->show();
}

HXTipWidget* MakeTip(QWidget* parent, const QString& text, const QString& left, const QString& right, bool dialogMode)
{
    auto* tip = new HXTipWidget(parent);
    tip->setContent(text, left, right);
    tip->setTextAlignment(Qt::AlignCenter);
    if (dialogMode)
        tip->setDialogMode(true);
    tip->hide();
    return tip;
}

// The start signal hangs on equality, so it goes out on the one tick where the count lands on
// startAt; a count that begins at or above startAt skips it. With startAt 20 and shownAtMost 99,
// tick 20 emits s_startOTA, and tick 100 leaves the bar at 99 and returns true.
bool ReloadTick(int& count, int startAt, int shownAtMost, QProgressBar* bar)
{
    ++count;
    bar->setValue(std::min(count, shownAtMost));
    if (count == startAt)
        emit LegacyOta::QOtaSyn::GetInstance()->s_startOTA();
    return count >= kReloadEnd;
}

void TrackOta(int eventId, int operation, const QString& current, const QString& target, bool withMessage)
{
    QVariantMap values{{QStringLiteral("current"), current}, {QStringLiteral("target"), target}};
    if (withMessage)
        values.insert(QStringLiteral("message"), QString());
    TrackEvent(eventId, operation, values);
}

} // namespace LegacyUpgrade
