// Gallery pages of the kit's device widgets: status widgets, network cards, dongle rows, export
// dialogs, folder chooser, progress dialog, sign-in fields, side bar and sub-device blocks.

#include "Gallery.h"
#include "GalleryCaption.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/AudioItemControl.h"
#include "Controls/ComboBoxDongleItem.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/DeviceHelperButtonBox.h"
#include "Controls/DeviceStateSettingItem.h"
#include "Controls/EqualizerRadioButton.h"
#include "Controls/ExportAllConfirmDialog.h"
#include "Controls/ExportOneConfirmDialog.h"
#include "Controls/FileBrowseView.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXComboBox.h"
#include "Controls/HXBatteryControl.h"
#include "Controls/HXMicrophoneControl.h"
#include "Controls/HXNetworkConfigDevControl.h"
#include "Controls/HXLoginLineEdit.h"
#include "Controls/LoginEditItem.h"
#include "Controls/LogicSiderBarView.h"
#include "Controls/SubDeviceFirmwareInfoControl.h"
#include "Controls/hxLineEditVerification.h"
#include "Controls/ProgressDialog.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/SNInputBox.h"
#include "Controls/hxLIneEdit.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The equaliser page, under its class name so that its sheet's rules apply.
class EqualizerView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A light preset picture with a curve, 129 x 64 at three times its size.
QString PresetPicture(const QTemporaryDir& dir, int index)
{
    // The size is three times 129 x 64, so the picture stays sharp when a style sheet scales it
    // down on a dense screen.
    QImage image(387, 192, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared. The transparent fill also
    // keeps the corners outside the rounded rectangle see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0xEC, 0xF2));
    painter.drawRoundedRect(image.rect(), 24, 24);
    QPainterPath curve;
    curve.moveTo(30, 150);
    // The curve runs from x = 30 to 357, which leaves 30 px at both sides of the 387 px. Its
    // height is 110 - 30 * sin(...), so y stays between 80 and 140. Each index shifts the wave by
    // 60 px: at x = 30, index 0 takes the sine of 0.6 and index 1 that of 1.8. Dividing by 50.0
    // keeps the fraction that an integer division would lose.
    for (int x = 30; x <= 357; x += 3)
        curve.lineTo(x, 150 - 40 - 30 * std::sin((x + index * 60) / 50.0));
    // An alpha of 90 out of 255 lets the light background shine through the line, and 6 px become
    // 2 at the display size.
    painter.setPen(QPen(QColor(0x12, 0x8F, 0xFF, 90), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    // Painting has to be finished before the image is saved, because the painter is still active
    // on it until then.
    painter.end();
    // The index is part of the file name, so each preset has its own file. The caller gets a path
    // and not the picture, so the directory must live as long as something may load it.
    const QString path = dir.filePath(QString("preset%1.png").arg(index));
    image.save(path);
    return path;
}

// A device picture: a grey video bar on a light disc, 160 x 160 at three times its size.
QString DevicePicture(const QTemporaryDir& dir)
{
    // All shapes share the centre (240, 240) of the 480 px square: the disc spans 40 to 440, the
    // bar 70 to 410 across and 200 to 280 down, and the dot 215 to 265. They are drawn from back
    // to front.
    QImage image(480, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    painter.drawEllipse(QRectF(40, 40, 400, 400));
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    painter.drawRoundedRect(QRectF(70, 200, 340, 80), 30, 30);
    painter.setBrush(QColor(0x12, 0x8F, 0xFF));
    painter.drawEllipse(QRectF(215, 215, 50, 50));
    painter.end();
    // The file name is fixed, so a second call with the same directory writes over the first
    // picture. The file goes away with the directory.
    const QString path = dir.filePath("device.png");
    image.save(path);
    return path;
}

} // namespace

// Fills two columns side by side, partners and recordings at the left, the other status widgets at
// the right. The states are set directly on the widgets, so no device is needed for the shot.
HX_GALLERY_PAGE(devicestatus)
{
    QWidget* stage = gallery.Stage(QSize(1040, 760));
    auto* layout = new QHBoxLayout(stage);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(24);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(Caption("Partners (normal, edit mode)", stage));
    auto* partners = new QWidget(stage);
    partners->setObjectName("GalleryPartners");
    partners->setAttribute(Qt::WA_StyledBackground);
    partners->setStyleSheet("#GalleryPartners { background: #333333; border-radius: 8px; }");
    auto* partnerLayout = new QVBoxLayout(partners);
    partnerLayout->setContentsMargins(0, 0, 0, 8);
    partnerLayout->setSpacing(0);
    const QList<QPair<QString, bool>> rows{{"Pixel 8", true}, {"ThinkPad X1", false}, {"iPad", false}};
    QList<DeviceStateSettingItem*> editRows;
    // The same three partners are added twice to one layout: pass 0 in the normal state, pass 1 in
    // edit mode.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < rows.size(); ++i) {
            auto* row = new DeviceStateSettingItem;
            row->SetTitle(rows[i].first);
            row->SetDetail(QString());
            // Draws the line under a row if another one follows in the same pass. With three rows,
            // i = 0 and 1 have a line and i = 2 has none.
            row->SetLineVisible(i + 1 < rows.size());
            row->SetConnected(rows[i].second);
            row->SetState(pass == 1);
            // In the normal pass the third row, "iPad", shows the disabled close button. The edit
            // pass leaves all three buttons as they are.
            if (pass == 0 && i == 2)
                row->SetCloseButtonEnabled(false);
            partnerLayout->addWidget(row);
        }
    }
    left->addWidget(partners);

    left->addWidget(Caption("Recordings (normal, hover, pressed)", stage));
    const QStringList states{"Normal", "Hover", "Pressed"};
    for (int i = 0; i < 3; ++i) {
        // arg() replaces each %1 in a string, so i = 1 gives "2024-05-02 09:32" and, in the
        // length, "00:11:05". The patterns leave room for a single digit.
        auto* item = new AudioItemControl(QString("Tx1_Rec_000%1.WAV").arg(i + 1),
                                          QString("2024-05-0%1 09:3%1").arg(i + 1),
                                          QString("00:1%1:05").arg(i), stage);
        // The pressed look is reached through the item's own setter, while the other two are named
        // in a property. The property is set before the shot, when the item has just been created.
        if (i == 2)
            item->SetPressed(true);
        else
            item->setProperty("AudioItemState", states[i]);
        left->addWidget(item);
    }
    left->addStretch();
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(Caption("Batteries: headset 0 to 5, charging; microphone set 1 to 5", stage));
    auto* batteries = new QHBoxLayout;
    batteries->setSpacing(12);
    // The loop includes 0 and 5, so it adds six batteries. The charging one and the five of the
    // microphone set bring the row to twelve.
    for (int level = 0; level <= 5; ++level) {
        auto* battery = new HXBatteryControl(stage, 5);
        battery->SetBattery(level);
        batteries->addWidget(battery);
    }
    auto* charging = new HXBatteryControl(stage, 5);
    charging->SetChargeStatus(1);
    batteries->addWidget(charging);
    for (int level = 1; level <= 5; ++level) {
        auto* battery = new HXBatteryControl(stage, 5);
        battery->SetBattery(level, ":/Images/Images/Common/Icons/");
        batteries->addWidget(battery);
    }
    batteries->addStretch();
    right->addLayout(batteries);

    right->addWidget(Caption("Microphone closed and open", stage));
    auto* microphones = new QHBoxLayout;
    microphones->addWidget(new HXMicrophoneControl(stage));
    // The first microphone is left as constructed and shows the closed state; this one is opened
    // explicitly.
    auto* open = new HXMicrophoneControl(stage);
    open->SetState(true);
    microphones->addWidget(open);
    microphones->addStretch();
    right->addLayout(microphones);

    right->addWidget(Caption("Equaliser presets", stage));
    // A QTemporaryDir deletes its files when it is destroyed. Being static, it outlasts this
    // function, so the tiles, whose sheets hold just a path, can still load their pictures after
    // the page has been built.
    static QTemporaryDir pictures;
    auto* equalizer = new EqualizerView(stage);
    auto* grid = new QGridLayout(equalizer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    // A button group is exclusive by default, so at most one preset can be checked. It is a child
    // of the equaliser widget and is deleted with it.
    auto* group = new QButtonGroup(equalizer);
    const QStringList presets{"Default", "Voice and podcasts", "Bass boost", "Treble", "Meetings in large rooms", "Custom"};
    for (int i = 0; i < presets.size(); ++i) {
        auto* tile = new EqualizerRadioButton(equalizer);
        // Each tile needs a sheet of its own because its picture differs. The type selector has to
        // match the class name of the tile.
        tile->setStyleSheet(QString("EqualizerRadioButton{image:url(%1);}").arg(PresetPicture(pictures, i)));
        tile->setFixedSize(129, 64);
        tile->SetText(presets[i]);
        tile->setChecked(i == 1);
        group->addButton(tile);
        // Fills the grid row by row, three tiles each: i = 4, "Meetings in large rooms", lands in
        // row 1, column 1.
        grid->addWidget(tile, i / 3, i % 3);
    }
    right->addWidget(equalizer);

    right->addWidget(Caption("Helper buttons (dot on Firmware Info; highlighted below)", stage));
    auto* box = new DeviceHelperButtonBox(stage);
    box->setFixedHeight(55);
    box->SetUpgradeNotifyDot(true);
    right->addWidget(box);
    auto* highlighted = new DeviceHelperButtonBox(stage);
    highlighted->setFixedHeight(55);
    right->addWidget(highlighted);
    // The third box leaves out the user manual button, which shows how the remaining ones look in
    // a box of the same height.
    auto* hiddenManual = new DeviceHelperButtonBox(stage);
    hiddenManual->setFixedHeight(55);
    hiddenManual->SetUserManualButtonVisible(false);
    right->addWidget(hiddenManual);
    right->addStretch();
    layout->addLayout(right);
    Gallery::Settle();
    // The highlight is started after the wait and right before the shot, when the box already has
    // its final place and size.
    highlighted->HighlightUpgradeButton();
    gallery.Shoot("default", stage);
}

HX_GALLERY_PAGE(networkcards)
{
    // Static for the same reason as on the status page: the picture file must stay on disk while
    // the cards may still read it. One file serves all four cards that show a device.
    static QTemporaryDir pictures;
    const QString picture = DevicePicture(pictures);
    QWidget* stage = gallery.Stage(QSize(1100, 660));
    auto* grid = new QGridLayout(stage);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(16);
    // Three cards in a row: never configured, configured, configuring.
    QList<HXNetworkConfigDevControl*> cards;
    // One value for each card, in column order. The zero belongs to the card that was never
    // configured; the other two share a value, and the third is told apart by the calls at the
    // end.
    const QList<int> times{0, 1700000000, 1700000000};
    for (int i = 0; i < 3; ++i) {
        // The serial counts from zero and the title from one, so the second card is "SN1" and
        // "Video Bar 5236 (2)".
        auto* card = new HXNetworkConfigDevControl("A5236", QString("SN%1").arg(i), picture,
                                                   QString("Video Bar 5236 (%1)").arg(i + 1), times[i], 3, stage);
        grid->addWidget(card, 0, i);
        cards << card;
    }
    // One device centred between its two fillers, the fillers outlined for the shot.
    auto* left = new HXNetworkConfigDevControl(QString(), QString(), QString(), QString(), 0, 1, stage);
    auto* single = new HXNetworkConfigDevControl("A5248", "SN9", picture, "Camera 5248", 0, 0, stage);
    auto* right = new HXNetworkConfigDevControl(QString(), QString(), QString(), QString(), 0, 1, stage);
    // Adds the outline to the stage's sheet instead of replacing it. The selector needs the object
    // name that the fillers carry, so device cards with another name get no outline.
    stage->setStyleSheet(stage->styleSheet() +
                         "QWidget#HXNetworkConfigDevControlBlank { border: 1px dashed #555555; }");
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addWidget(single);
    row->addWidget(right);
    // Spans the three grid columns, so the inner row can share out the width by itself and is not
    // tied to the columns of the cards above.
    grid->addLayout(row, 1, 0, 1, 3);
    Gallery::Settle();
    // Calls the button's handler directly to bring the third card into its configuring state, and
    // then gives it a progress. Doing it after the wait means that the shot follows with the card
    // freshly in that state.
    cards[2]->onBtnClicked();
    cards[2]->SetProgress(42);
    gallery.Shoot("default", stage);
}

HX_GALLERY_PAGE(donglerows)
{
    QWidget* stage = gallery.Stage(QSize(640, 560));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    auto* history = new ComboBoxDongleItem(stage);
    history->SetTitle("Historical Paired Devices");
    // Each entry is read by position: name, address, time. The rows are listed from the newest to
    // the oldest, so index 0, which is selected below, is the latest connection.
    const QList<QStringList> records{{"Headset 6154", "AA:BB:CC:DD:EE:04", "2024-05-04 10:12:00"},
                                     {"Headset 6150", "AA:BB:CC:DD:EE:01", "2024-05-03 09:30:00"},
                                     {"Speakerphone 5102", "AA:BB:CC:DD:EE:03", "2024-04-28 16:45:10"}};
    for (const QStringList& fields : records) {
        DongleModels::DongleConnectRecord record;
        record.deviceName = fields[0];
        record.macAddr = fields[1];
        record.conTime = fields[2];
        history->AddDevice(record);
    }
    // The current entry and the checked entry are set by separate calls, and both need the devices
    // to be added first.
    history->SetCurrentIndex(0);
    history->SetCheckedIndex(0);
    layout->addWidget(history);

    auto* manual = new SNInputBox(stage);
    manual->SetTitle("Manual Input");
    manual->SetDescription("Enter the device serial number and click Connect to pair.");
    manual->SerialField()->setText("A1B2C3D4E5F6G7H8");
    // The page supplies the message itself, so the error shows without a lookup of the serial
    // number.
    manual->SetTipText("This serial number does not exist. Please try again.");
    layout->addWidget(manual);

    auto* connecting = new SNInputBox(stage);
    connecting->SetTitle("Manual Input (connecting)");
    connecting->SerialField()->setText("A1B2C3D4E5F6G7H8");
    connecting->SetConnectState(1);
    layout->addWidget(connecting);
    layout->addStretch();
    Gallery::Settle(300);
    gallery.Shoot("default", stage);

    history->DropDown()->showPopup();
    Gallery::Settle(300);
    // The list view of a combo box sits inside a popup container, so view()->window() gives the
    // whole popup with its frame and not just the list.
    gallery.Shoot("history-open", stage, {history->DropDown()->view()->window()});
    history->DropDown()->hidePopup();
}

// Shows the two dialogs one after the other over the same stage, each in a plain state and then
// with a warning. Both live on the stack and are opened with show(), which does not block as
// exec() would.
HX_GALLERY_PAGE(exportdialogs)
{
    static QTemporaryDir folder;
    QWidget* stage = gallery.Stage(QSize(900, 820));
    ExportAllConfirmDialog all(stage);
    all.setObjectName("UserDialog");
    all.setFixedWidth(600);
    all.SetDirectory(folder.path());
    all.show();
    // Puts the dialog's centre on the stage's centre. Horizontally, the stage is 900 px wide and
    // the dialog 600, so 150 px remain at each side. It runs after show() because a dialog that
    // was never resized gets its size there.
    all.move(stage->geometry().center() - all.rect().center());
    Gallery::Settle();
    gallery.Shoot("all", stage, {&all});
    // This name lies in the fresh temporary folder, where nothing creates it, so the path cannot
    // be opened. The dialog stays visible and is merely given the new path.
    all.SetDirectory(folder.filePath("missing"));
    Gallery::Settle();
    gallery.Shoot("all-no-access", stage, {&all});
    // Hidden before the next dialog opens, so that it does not lie under it.
    all.hide();

    ExportOneConfirmDialog one(stage);
    one.setObjectName("UserDialog");
    one.setFixedWidth(600);
    one.SetFileName("Tx1_Rec_0001.WAV", "ExportTX1");
    one.SetDirectory(folder.path());
    one.SetMarkers({240000, 720000}, 960000, 240000);
    one.show();
    one.move(stage->geometry().center() - one.rect().center());
    Gallery::Settle();
    gallery.Shoot("one", stage, {&one});

    // Marker to marker, the start at 00:01:00, and a name the system cannot take.
    one.ScopeBox()->setCurrentIndex(1);
    // QComboBox emits activated() for a user's choice but not for setCurrentIndex(). The signal is
    // therefore sent by hand, so that whatever the dialog has connected to it runs as well. The
    // same goes for the start box.
    emit one.ScopeBox()->ComboBox()->activated(1);
    one.StartBox()->setCurrentIndex(1);
    emit one.StartBox()->ComboBox()->activated(1);
    // The colon is the character that matters here: Windows does not accept it in a file name.
    one.FileNameField()->setText("ExportTX1:Tx1_Rec_0001");
    // The choices and the warning can change the height the dialog needs. It is resized first and
    // centred afterwards, since the centring uses the current size.
    one.adjustSize();
    one.move(stage->geometry().center() - one.rect().center());
    Gallery::Settle();
    gallery.Shoot("one-markers-warning", stage, {&one});
    one.hide();
}

HX_GALLERY_PAGE(folderchooser)
{
    QWidget* stage = gallery.Stage(QSize(1000, 560));
    FileBrowseView chooser(stage);
    // A fixed sample path keeps the field the same on each machine, where the real home directory
    // would differ.
    chooser.PathEdit()->setText("/home/user/Documents/Helmix/Recording");
    chooser.show();
    chooser.move(stage->geometry().center() - chooser.rect().center());
    Gallery::Settle();
    gallery.Shoot("default", stage, {&chooser});
    chooser.hide();
}

HX_GALLERY_PAGE(progressdialog)
{
    QWidget* stage = gallery.Stage(QSize(800, 460));
    ProgressDialog progress(stage);
    progress.setObjectName("UserDialog");
    progress.SetMessage("Exporting Tx1_Rec_0001.WAV");
    progress.show();
    progress.SetProgress(42);
    // The message and the progress are in place before the size is adjusted, and the position is
    // worked out last because it depends on that size.
    progress.adjustSize();
    progress.move(stage->geometry().center() - progress.rect().center());
    Gallery::Settle();
    gallery.Shoot("default", stage, {&progress});
    progress.hide();
}

// Shows the sign-in fields with fixed texts: one with an error, three states of the same edit
// field, and the verification field before and during its countdown.
HX_GALLERY_PAGE(signinfields)
{
    QWidget* stage = gallery.Stage(QSize(520, 560));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    auto* email = new LoginEditItem(stage);
    email->SetTitle("E-mail");
    email->Input()->setText("user@example");
    // The error is set by the page and not found by checking the text, so both have to be kept in
    // step by hand.
    email->SetErrorText("Please enter a valid e-mail address.");
    layout->addWidget(email);

    auto* account = new hxLIneEdit(stage);
    account->setFixedHeight(48);
    account->setText("user@example.com");
    layout->addWidget(account);
    auto* password = new hxLIneEdit(stage);
    password->setFixedHeight(48);
    password->setText("secret-password");
    password->setPasswordMode(true);
    layout->addWidget(password);
    // Same text and password mode as the field above, but made visible, so the two can be compared
    // directly.
    auto* shown = new hxLIneEdit(stage);
    shown->setFixedHeight(48);
    shown->setText("secret-password");
    shown->setPasswordMode(true);
    shown->setPasswordVisible(true);
    layout->addWidget(shown);

    auto* ready = new hxLineEditVerification(stage);
    ready->setFixedHeight(48);
    ready->setButtonVisible(true);
    layout->addWidget(ready);
    auto* counting = new hxLineEditVerification(stage);
    counting->setFixedHeight(48);
    counting->setButtonVisible(true);
    counting->lineEdit()->setText("4821");
    // The countdown has to be started before it can be advanced. Calling the timeout handler 18
    // times moves it on at once, so the shot shows a count under way without waiting for the
    // timer.
    counting->startCountdown();
    for (int tick = 0; tick < 18; ++tick)
        counting->onTimeout();
    layout->addWidget(counting);
    layout->addStretch();
    Gallery::Settle();
    gallery.Shoot("default", stage);
    // Stops the countdown once the shot is taken, so that it does not go on running after the page
    // is done.
    counting->stopCountdown();
}

HX_GALLERY_PAGE(sidebarsubdevices)
{
    static QTemporaryDir pictures;
    const QString picture = DevicePicture(pictures);
    QWidget* stage = gallery.Stage(QSize(900, 420));
    auto* layout = new QHBoxLayout(stage);
    // No margin at the left, top and bottom lets the side bar touch the stage's edges; the right
    // side keeps 24 px.
    layout->setContentsMargins(0, 0, 24, 0);
    layout->setSpacing(24);
    auto* bar = new LogicSiderBarView(stage);
    bar->setFixedWidth(80);
    for (const char* name : {"Dev", "Rec", "Sol"}) {
        auto* entry = new QPushButton(name);
        entry->setFixedSize(56, 56);
        bar->AddWidget(entry);
    }
    layout->addWidget(bar);
    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(16);
    // The empty third serial marks the placeholder: the calls below then pass an empty picture and
    // version too.
    const QStringList serials{"SN5120A0001", "SN5120A0002", QString()};
    for (int i = 0; i < 3; ++i) {
        auto* block = new SubDeviceFirmwareInfoControl(serials[i].isEmpty() ? QString() : picture, serials[i],
                                                       serials[i].isEmpty() ? QString() : "1.0.3", stage);
        block->setObjectName("GallerySubDevice");
        block->setStyleSheet("#GallerySubDevice { background: #333333; border-radius: 8px; }");
        // Three blocks of 200 px with two gaps of 16 take 632 px. The stage has 900 - 80 - 24 - 24
        // = 772 px beside the bar, so they fit.
        block->setFixedSize(200, 190);
        // Block 0 has its loading sign turned off and looks idle, block 1 is left as constructed
        // and looks busy, and block 2 is reduced to its picture.
        if (i == 0)
            block->SetLoadingVisible(false);
        if (i == 2)
            block->ShowPictureOnly();
        blocks->addWidget(block);
    }
    auto* column = new QVBoxLayout;
    // The outer layout has no top margin, so this space moves the caption and the blocks down from
    // the edge while the bar stays at the top.
    column->addSpacing(38);
    column->addWidget(Caption("Sub-devices: idle, updating, placeholder", stage));
    column->addLayout(blocks);
    column->addStretch();
    layout->addLayout(column);
    layout->addStretch();
    Gallery::Settle(200);
    gallery.Shoot("default", stage);
}

#include "KitDevicePages.moc"
