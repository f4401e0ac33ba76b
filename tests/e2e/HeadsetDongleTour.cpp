/*
 * Gives the tour the further states of the dongle's and the 6154 headset's pages, each a name with
 * a step function. A step casts the context's page to its own view, works the real controls, waits
 * for the result and has a picture taken. It returns an empty string on success and otherwise what
 * went wrong, so a page of another type ends in a message, not a crash.
 */
#include "HeadsetDongleTour.h"

#include "Controls/HXButtonTabControl.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXLoadingButton.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/RollStackWidget.h"
#include "Controls/SNInputBox.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154View.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTest>

namespace e2e {

namespace {

constexpr int kWaitMs = 20000;

// A serial number checked with the cloud: the tip under the input once the check is over.
QString DongleSerialTip(TourContext& context)
{
    auto* page = qobject_cast<Dongle6160View*>(context.page);
    SNInputBox* input = page && page->Settings() ? page->Settings()->SerialInput() : nullptr;
    if (!input)
        return QStringLiteral("the dongle page has no serial-number input");
    input->SerialField()->setText(QStringLiteral("E33A0000000000AB"));
    QTest::mouseClick(input->ConnectButton(), Qt::LeftButton);
    // A state of 0 alone would not show that a tip has come, so its text is awaited too.
    if (!context.waitFor([&] { return input->ConnectState() == 0 && !input->ErrorLabel()->Text().isEmpty(); }, 40000))
        return QStringLiteral("the serial-number check ends with no tip");
    context.shot(QStringLiteral("serial-tip"));
    // The field and the tip are emptied so that they do not show in the states that follow.
    input->SerialField()->clear();
    input->SetTipText(QString());
    return QString();
}

// The 6154's three tabs on its cable, one picture each, then back to the first.
QString Headset6154Tabs(TourContext& context)
{
    auto* page = qobject_cast<Headphone6154View*>(context.page);
    Headphone6154SettingView* settings = page ? page->Settings() : nullptr;
    if (!settings)
        return QStringLiteral("the headset page has no settings");
    if (!context.waitFor([&] { return settings->IsRead(); }, kWaitMs))
        return QStringLiteral("the headset's settings were never read");
    const char* const names[] = {"connections-notice", "more-settings", "equalizer"};
    RollStackWidget* pages = settings->TabControl()->Stack();
    // Four steps for three tabs: step % 3 gives 0, 1, 2 and 0 again. The last only goes back, with
    // no picture, as names has three entries.
    for (int step = 0; step < 4; ++step) {
        const int tab = step % 3;
        settings->TabButtons().at(tab)->click();
        // The animation must be over as well, or the picture could catch the tabs halfway.
        if (!context.waitFor([&] { return pages->currentIndex() == tab && pages->IncomingAnimation()->state() != QAbstractAnimation::Running; },
                             kWaitMs))
            return QStringLiteral("the headset's tab %1 does not show").arg(tab);
        if (step < 3)
            context.shot(QLatin1String(names[step]));
    }
    return QString();
}

} // namespace

QList<TourState> DongleTourStates()
{
    return {{"serial-tip", DongleSerialTip},
            {"firmware", [](TourContext& c) { return steps::FirmwarePage(c, "firmware"); }}};
}

QList<TourState> Headset6154TourStates()
{
    return {{"tabs", Headset6154Tabs}, {"firmware", [](TourContext& c) { return steps::FirmwarePage(c, "firmware"); }}};
}

} // namespace e2e
