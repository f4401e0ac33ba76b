#pragma once
// A plain window in place of the main window for the guided-tour tests: it makes the overlay
// its child, answers each page with the bubble side and the screen point of one of its buttons
// (or of the settings tabs' point 102, 171), hides the overlay on isDone as the main window does,
// and passes its resizes on.

#include "HXViews/GuideViews/AppGuideViews.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace guidetest {

class TourHost : public QWidget {
public:
    explicit TourHost(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName("TourHost");
        setStyleSheet("#TourHost { background: #1B1B1B; } QPushButton { background: #333333; color: white;"
                      " border: none; border-radius: 4px; }");
        resize(1280, 800);
        messages = Button("Msg", QRect(860, 8, 32, 32));
        help = Button("?", QRect(900, 8, 32, 32));
        deviceSwitch = Button("Dev", QRect(780, 8, 32, 32));
        miniMode = Button("Mini", QRect(820, 8, 32, 32));
        solution = Button("Sol", QRect(14, 300, 48, 48));
        firmware = Button("Firmware Info", QRect(560, 120, 130, 32));
        cameraFirmware = Button("FW", QRect(300, 500, 48, 48));
    }

    // Makes the overlay and connects it; the overlay starts hidden, as the window makes it.
    AppGuideViews* MakeGuide()
    {
        guide = new AppGuideViews(this);
        QObject::connect(guide, &AppGuideViews::sigSendGuidePage, this,
                         [this](int page, AppGuideViews::PageState state, bool isDone) { Answer(page, state, isDone); });
        return guide;
    }

    // The control a page points at, and the bubble's side.
    QWidget* Target(int page, int state) const
    {
        if (state == AppGuideViews::DeviceTour) {
            switch (page) {
            case 1: return deviceSwitch;
            case 2: return guide->GetAnchorLayout() == 0 ? firmware : cameraFirmware;
            case 3: return miniMode;
            default: return nullptr;
            }
        }
        switch (page) {
        case 1: return messages;
        case 2: return help;
        case 3: return solution;
        default: return nullptr;
        }
    }

    static int Side(int page, int state, int anchorLayout)
    {
        if (state == AppGuideViews::DeviceTour) {
            if (page == 2)
                return anchorLayout == 0 ? AppGuideViews::TopMiddle : AppGuideViews::LeftMiddle;
            return page == 4 ? AppGuideViews::LeftMiddle : AppGuideViews::TopLeft;
        }
        return page == 3 ? AppGuideViews::LeftMiddle : AppGuideViews::TopLeft;
    }

    // The screen point the window sends for a page.
    QPoint TargetPoint(int page, int state) const
    {
        if (state == AppGuideViews::DeviceTour && page == 4)
            return mapToGlobal(QPoint(102, 171));
        QWidget* target = Target(page, state);
        return target ? target->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    }

    void Answer(int page, int state, bool isDone)
    {
        if (isDone)
            guide->hide();
        guide->SetBubbleDirection(Side(page, state, guide->GetAnchorLayout()));
        const QPoint point = TargetPoint(page, state);
        guide->onMoveGuideWidge(point.x(), point.y());
    }

    QPointer<AppGuideViews> guide;
    QPushButton* messages = nullptr;
    QPushButton* help = nullptr;
    QPushButton* deviceSwitch = nullptr;
    QPushButton* miniMode = nullptr;
    QPushButton* solution = nullptr;
    QPushButton* firmware = nullptr;
    QPushButton* cameraFirmware = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (guide)
            guide->ResizeToWindow(width(), height());
    }

private:
    QPushButton* Button(const QString& text, const QRect& geometry)
    {
        auto* button = new QPushButton(text, this);
        button->setGeometry(geometry);
        return button;
    }
};

} // namespace guidetest
