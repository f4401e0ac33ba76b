// Gallery pages of the kit's sliders, flow layout, level meter and recording box, gesture picker,
// check rows and region rows.

#include "Gallery.h"
#include "GalleryCaption.h"

#include "Controls/ComboBoxBar.h"
#include "Controls/ComboBoxView.h"
#include "Controls/GestureComboBox.h"
#include "Controls/HXPcmSpectrum.h"
#include "Controls/HXSlider.h"
#include "Controls/HXSliderNoMouseEvent.h"
#include "Controls/HXSliderNoWheel.h"
#include "Controls/HXSliderNoWheelEvent.h"
#include "Controls/HXToolTip.h"
#include "Controls/HXVerticalSlider.h"
#include "Controls/RecordingStateBox.h"
#include "Controls/RegionListDelegate.h"
#include "Controls/SmartVerticalFlowLayout.h"
#include "Controls/hxCheckBoxBtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// The receiver page, under its class name so that its sheet's equaliser rules apply.
class WirelessMic5126RxSettingView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Returns the card without a parent. The caller adds it to a layout that already sits on a widget.
QWidget* DeviceCard(const QString& name)
{
    auto* card = new QLabel(name);
    card->setObjectName("GalleryCard");
    card->setAlignment(Qt::AlignCenter);
    card->setFixedSize(120, 90);
    // The selector names the object, so the dark background and rounded corners stay with the card
    // and do not spread to other labels.
    card->setStyleSheet("#GalleryCard { background: #333333; border-radius: 8px; color: white; }");
    return card;
}

} // namespace

HX_GALLERY_PAGE(sliders)
{
    QWidget* stage = gallery.Stage(QSize(600, 380));
    auto* page = new WirelessMic5126RxSettingView(stage);
    page->setGeometry(0, 0, 600, 380);
    Caption("Zoom, gain, progress, image", page)->move(20, 16);
    auto* zoom = new HXSlider(page);
    zoom->SetHandleOffsets(10, 1);
    zoom->setRange(0, 100);
    zoom->setValue(35);
    zoom->setGeometry(20, 44, 220, 20);
    auto* gain = new HXSliderNoMouseEvent(Qt::Horizontal, page);
    gain->setObjectName("GainSlider");
    // Mouse input is switched on for the gain slider; the progress slider below is of the same
    // class and keeps the class's own setting.
    gain->SetMouseEnabled(true);
    gain->setRange(0, 30);
    gain->setValue(18);
    gain->setGeometry(20, 80, 220, 20);
    auto* progress = new HXSliderNoMouseEvent(Qt::Horizontal, page);
    progress->setObjectName("ProgressSlider");
    progress->setRange(0, 100);
    progress->setValue(60);
    progress->setGeometry(20, 116, 220, 20);
    auto* image = new HXSliderNoWheel(page);
    image->setOrientation(Qt::Horizontal);
    // No range is set on this slider, so the value counts within the range the class starts with.
    image->setValue(70);
    image->setGeometry(20, 152, 220, 20);

    Caption("Equaliser", page)->move(300, 16);
    const QStringList titles{"150", "450", "1.5K", "6K", "10K"};
    QList<HXVerticalSlider*> bands;
    for (int i = 0; i < titles.size(); ++i) {
        // The first band also carries the scale, so it takes a different constructor and is wider.
        // It covers x = 300 to 360 and the others follow every 50 pixels: 360, 410, 460 and 510.
        auto* band = i == 0 ? new HXVerticalSlider(-6, 6, HXVerticalSlider::kTitleBelow, true,
                                                   HXVerticalSlider::kScaleLeft, page)
                            : new HXVerticalSlider(-6, 6, page, HXVerticalSlider::kTitleBelow);
        band->setObjectName("eqSettingSlider");
        band->SetTitle(titles[i]);
        band->SetValueTipEnabled(true);
        // Gives -6, -3, 0, 3 and 6, so the row of handles climbs from one end of the range to the
        // other.
        band->SetValue(i * 3 - 6);
        band->setGeometry(i == 0 ? 300 : 360 + (i - 1) * 50, 44, i == 0 ? 60 : 40, 300);
        bands << band;
    }
    page->show();
    gallery.Shoot("default", stage);
    // The middle band stood at 0 and moves to 4 for this shot. The tip is opened by a direct call,
    // as no pointer drags the handle, and it is handed to Shoot as a widget of its own.
    bands[2]->SetValue(4);
    bands[2]->Slider()->ShowValueTip();
    gallery.Shoot("value-tip", stage, {bands[2]->Slider()->ValueTip()});
    // Nothing else on this page closes the tip that was opened by hand.
    bands[2]->Slider()->HideValueTip();
}

HX_GALLERY_PAGE(flowlayout)
{
    QWidget* stage = gallery.Stage(QSize(600, 420));
    auto* grid = new QWidget(stage);
    grid->setGeometry(20, 0, 560, 420);
    auto* flow = new SmartVerticalFlowLayout;
    flow->setAlignment(Qt::AlignLeft);
    flow->setHorizontalSpacing(16);
    flow->setVerticalSpacing(16);
    flow->setContentsMargins(0, 72, 0, 0);
    // The layout is installed before the cards are made, so they join a layout that already has
    // its widget.
    grid->setLayout(flow);
    QList<QWidget*> cards;
    for (const char* name : {"Webcam 4K", "Video bar", "Speakerphone", "Headset", "Dongle", "Mic set"}) {
        cards << DeviceCard(name);
        flow->addWidget(cards.last());
    }
    grid->show();
    // The layout pass is requested by hand here and again after the alignment change, so that the
    // shot follows the new arrangement. Four cards of 120 with three gaps of 16 need 528 of the
    // 560 pixels; a fifth would need 664.
    flow->updateLayout();
    gallery.Shoot("left", stage);
    // Starts at 2, which leaves the first two cards for the centred shot.
    for (int i = 2; i < cards.size(); ++i)
        cards[i]->hide();
    flow->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    flow->updateLayout();
    gallery.Shoot("two-centred", stage);
}

HX_GALLERY_PAGE(recordingbox)
{
    QWidget* stage = gallery.Stage(QSize(460, 220));
    auto* box = new RecordingStateBox(stage);
    // With the timer stopped, the box advances through the Tick calls below, so the picture does
    // not depend on how long the page takes.
    box->TickTimer()->stop();
    box->setGeometry(20, 20, 420, 80);
    box->show();
    // Read as milliseconds, this is 1 hour, 2 minutes and 3 seconds, which fills the hours field;
    // the 59999 of the second box is one millisecond short of a minute.
    box->SetElapsed(3723000);
    box->SetRecordState(2);
    for (int i = 0; i < 80; ++i) {
        // A slow sine between 400 and 5000, with a dip at every seventh sample, where the part
        // above 400 shrinks to a fifth. For i = 6 the level is about 4994, for i = 7 about 1313.
        box->AddLevel(float(400 + 4600 * (0.5 + 0.5 * std::sin(i / 4.0)) * (i % 7 == 0 ? 0.2 : 1.0)));
        box->Tick();
    }
    auto* quiet = new RecordingStateBox(stage);
    quiet->TickTimer()->stop();
    quiet->setGeometry(20, 120, 420, 80);
    // This box gets no levels and a single Tick, so it shows the state without a waveform next to
    // the busy one above.
    quiet->SetMicState(false);
    quiet->SetElapsed(59999);
    quiet->Tick();
    quiet->show();
    gallery.Shoot("recording-and-paused", stage);
}

HX_GALLERY_PAGE(gesturepicker)
{
    QWidget* stage = gallery.Stage(QSize(560, 420));
    auto* picker = new GestureComboBox(stage);
    picker->setGeometry(20, 40, 480, 32);
    for (const char* action : {"Zoom in", "Zoom out", "Follow me", "Off"})
        picker->addItem(action);
    picker->setCurrentText("Follow me");
    picker->show();
    gallery.Shoot("closed", stage);
    // clicked() is called directly, without a mouse event. The wait that follows gives the list
    // time to open before it is photographed.
    picker->Bar()->clicked();
    Gallery::Settle(200);
    // The list is passed as its top-level window, since it opens apart from the stage.
    gallery.Shoot("open", stage, {picker->ListBox()->List()->window()});
    picker->ListBox()->hidePopup();
}

HX_GALLERY_PAGE(checkrows)
{
    QWidget* stage = gallery.Stage(QSize(420, 560));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(1);
    const QStringList modes{"78°", "90°", "115°", "Auto", "Self"};
    for (int i = 0; i < modes.size(); ++i) {
        auto* row = new hxCheckBoxBtn;
        row->setFixedHeight(52);
        row->setText(modes[i]);
        row->setChecked(i == 1);
        layout->addWidget(row);
    }
    layout->addSpacing(16);

    auto* model = new QStandardItemModel(stage);
    for (const char* region : {"Deutschland", "France", "日本", "United States"}) {
        auto* item = new QStandardItem;
        // The region name is stored under the user role and the display role stays unset, so a
        // delegate that reads the display text would find nothing.
        item->setData(QString::fromUtf8(region), Qt::UserRole);
        if (QString::fromUtf8(region) == "France")
            item->setData("isCurrent", RegionListDelegate::kCurrentRole);
        item->setSizeHint(QSize(300, 56));
        model->appendRow(item);
    }
    auto* list = new QListView;
    list->setModel(model);
    auto* delegate = new RegionListDelegate;
    // A view does not take ownership of its delegate, so the list is made its parent. The model
    // likewise belongs to the stage, because setModel does not take it over either.
    delegate->setParent(list);
    list->setItemDelegate(delegate);
    // Room for the four rows of 56 pixels set as size hints, plus 2: 226 pixels. Change it
    // together with the number of regions.
    list->setFixedHeight(4 * 56 + 2);
    list->setStyleSheet("QListView { background: #222222; border: none; }");
    layout->addWidget(list);
    layout->addStretch();
    gallery.Shoot("default", stage);
}

#include "KitMeterPages.moc"
