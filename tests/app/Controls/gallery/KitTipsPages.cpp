// Gallery pages of the kit's tips and pop-ups: the paged help, question tips, picture tips, the
// panel tip and loading toast, the rating invitation, the warning tip, the image pop-up and the
// open-source notices.

#include "Gallery.h"

#include "Controls/HXCopyrightDialog.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/HXInviteReviewWid.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipDoublePictureWidget.h"
#include "Controls/HXTipPicWid.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipTitleConteWidget.h"
#include "Controls/HXTipWidget.h"
#include "Controls/ImgNotificationWindow.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/hxWarningTipsWid.h"
#include "Controls/loadingCtrlTips.h"

#include "FakeCloud.h"

#include <QBuffer>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with some content, as the pages look behind a tip.
QWidget* Window(Gallery& gallery, const QSize& size = QSize(1000, 720))
{
    auto* window = new QWidget;
    window->setObjectName("GalleryTipsWindow");
    window->setAttribute(Qt::WA_StyledBackground);
    // The gallery's own rule is appended after the application's sheets, and it addresses the
    // window by object name, so it sets the background of this window alone.
    window->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") + "#GalleryTipsWindow { background-color: #1C1C1C; }");
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(32, 32, 32, 32);
    auto* title = new QLabel("Camera settings");
    title->setObjectName("Title1");
    layout->addWidget(title);
    auto* text = new QLabel("Framing, image and light of the camera; the preview shows the picture as others see it.");
    text->setObjectName("Content0");
    layout->addWidget(text);
    layout->addStretch();
    window->setGeometry(100, 100, size.width(), size.height());
    window->show();
    // The window has no parent and the pages do not delete it; it is handed to the gallery here.
    gallery.Keep(window);
    Gallery::Settle();
    return window;
}

// Works in screen coordinates, so the widget must be a top-level window; a child would take the
// result as relative to its parent. It reads the current size, so call it after the widget is
// shown or resized. With a 1000 x 720 window at (100, 100) the centre is (599, 459), and a 400 x
// 200 tip moves to (399, 359).
void CentreOn(QWidget* widget, QWidget* window)
{
    const QPoint centre = window->mapToGlobal(window->rect().center());
    widget->move(centre - QPoint(widget->width() / 2, widget->height() / 2));
}

// An explanation picture drawn at `scale` times its display size: a screen frame with people.
QPixmap Illustration(const QSize& displaySize, int scale, const QColor& accent, int people)
{
    QPixmap picture(displaySize * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates are display units, and the painter enlarges them to the real
    // pixels. At scale 3 a 360 x 200 picture has 1080 x 600 pixels.
    painter.scale(scale, scale);
    const QRectF frame(4, 4, displaySize.width() - 8, displaySize.height() - 8);
    painter.setPen(QPen(accent, 3));
    painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 40));
    painter.drawRoundedRect(frame, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    // Divides the frame into one more gap than there are people, so they stand evenly with space
    // at both edges. A 360-wide picture has a frame of 352; three people give a step of 88 and
    // heads at x = 92, 180 and 268. With no people just the frame is drawn.
    const double step = frame.width() / (people + 1);
    for (int i = 1; i <= people; ++i) {
        const QPointF head(frame.left() + step * i, frame.center().y() - 10);
        painter.drawEllipse(head, 12, 12);
        painter.drawRoundedRect(QRectF(head.x() - 20, head.y() + 16, 40, 34), 12, 12);
    }
    return picture;
}

// The file lives in the caller's temporary folder and disappears with it, so the folder must
// outlast whatever reads the returned path.
QString SavePicture(const QTemporaryDir& dir, const QString& name, const QPixmap& picture)
{
    const QString path = dir.filePath(name + ".png");
    picture.save(path);
    return path;
}

QByteArray PopupPicture()
{
    // The image is 80 pixels taller than the card painted on it, which leaves a transparent strip
    // below the card.
    QImage image(400, 560, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, QColor(0x12, 0x8F, 0xFF));
    gradient.setColorAt(1, QColor(0x0B, 0x3D, 0x73));
    // A new QImage has undefined pixels, so the clearing must come before the first drawing; a
    // later fill would wipe the card.
    image.fill(Qt::transparent);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, 400, 480), 12, 12);
    painter.fillPath(card, gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(24, 60, 352, 120), Qt::AlignCenter | Qt::TextWordWrap, "New: speaker framing");
    font.setPixelSize(18);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(24, 300, 352, 100), Qt::AlignCenter | Qt::TextWordWrap,
                     "Update your camera and let the picture follow whoever speaks.");
    // Ends the painting before the image is encoded, so that the PNG is made from a finished image
    // that no painter holds.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

HX_GALLERY_PAGE(tips_help)
{
    // Declared before the dialog and therefore destroyed after it, so the picture files exist for
    // as long as the dialog does.
    QTemporaryDir dir;
    QWidget* window = Window(gallery);
    const QColor blue(0x12, 0x8F, 0xFF);
    // The constructor supplies the first page and the two AddPage calls the others, which makes
    // the three pages the loop below walks through.
    HXHelpTipDiolog dialog("Auto framing", SavePicture(dir, "auto", Illustration(QSize(360, 200), 3, blue, 3)),
                           "The camera keeps everyone in the room in the picture and follows when people move.",
                           window);
    dialog.AddPage("Speaker framing", SavePicture(dir, "speaker", Illustration(QSize(360, 200), 3, blue, 1)),
                   "The picture follows whoever speaks.");
    dialog.AddPage("Manual", SavePicture(dir, "manual", Illustration(QSize(360, 200), 3, QColor(0xBA, 0xBA, 0xBA), 2)),
                   "You choose the picture with the pan, tilt and zoom controls; it stays where you put it "
                   "until you change it again or switch to another mode.");
    dialog.show();
    const char* states[] = {"first-page", "middle-page", "last-page"};
    for (int page = 0; page < 3; ++page) {
        // The first shot takes the dialog as it opens. The later ones press the dialog's own next
        // button, found by object name, so renaming that button breaks the page here with a null
        // pointer.
        if (page > 0)
            dialog.findChild<QPushButton*>("rightSwitchBtn")->click();
        // The texts differ in length, so the dialog is fitted to the new page first and centred
        // afterwards, with its new size.
        dialog.adjustSize();
        CentreOn(&dialog, window);
        gallery.Shoot(states[page], window, {&dialog});
    }
}

HX_GALLERY_PAGE(tips_question)
{
    QWidget* window = Window(gallery);
    HXTipWidget tip;
    tip.setTextAlignment(Qt::AlignCenter);
    tip.setContent("A firmware update is available for this camera. Update it now?", "Not Now", "Upgrade Now");
    tip.setMaskParent(window, true);
    tip.show();
    CentreOn(&tip, window);
    gallery.Shoot("two-buttons-dimmed", window, {&tip});
    // The same tip is refilled while it is on screen. The text is much longer than before, hence
    // the new fit and the second centring.
    tip.setContent("The firmware of this camera does not support speaker framing yet. Update the firmware to "
                   "use it, or choose another framing mode.",
                   "Got it", "");
    tip.adjustSize();
    CentreOn(&tip, window);
    gallery.Shoot("notice-long-text", window, {&tip});
    // Hidden before the next dialog opens, so that the two do not stand over the window together.
    tip.hide();

    HXTipTitleConteWidget titled;
    titled.setContent("Sign in again", "Your sign-in has expired. Sign in again to keep your recordings in sync.",
                      "Cancel", "Sign in");
    titled.setMaskParent(window, true);
    titled.setDialogMode(true);
    titled.show();
    CentreOn(&titled, window);
    gallery.Shoot("title-and-content", window, {&titled});
    titled.hide();
}

HX_GALLERY_PAGE(tips_picture_invitation)
{
    QWidget* window = Window(gallery);
    HXTipPicWid tip;
    // The mask is attached to the window and switched on before the tip is shown, so the first
    // shot already has it. The rating page keeps the same order.
    tip.maskWin()->attachTo(window);
    tip.setMaskEnabled(true);
    tip.show();
    CentreOn(&tip, window);
    gallery.Shoot("defaults", window, {&tip});
    // The first shot shows what the class sets by itself; from here the text, picture and button
    // labels are replaced on the open tip. It is not centred again, so the second shot also shows
    // how the tip grows from its place.
    tip.setText("Enjoying Helmix? Tell us how we can do better.");
    tip.setPicture(":/icon/review@3x.png");
    tip.setButtonTexts("Not now, maybe later", "Give feedback");
    tip.setCloseButtonVisible(false);
    gallery.Shoot("long-buttons-no-close", window, {&tip});
    tip.hide();
}

HX_GALLERY_PAGE(tips_rating)
{
    QWidget* window = Window(gallery);
    HXInviteReviewWid dialog;
    dialog.maskWin()->attachTo(window);
    dialog.setMaskEnabled(true);
    dialog.setText("How do you like Helmix?");
    dialog.setButtonTexts("No,thanks", "Submit");
    dialog.show();
    CentreOn(&dialog, window);
    gallery.Shoot("five-stars", window, {&dialog});
    // The stars are pressed through their object names, and the rating builds up on one open
    // dialog: the second press replaces the first choice, with no reset between the shots.
    dialog.findChild<QPushButton*>("btn_t")->click();
    gallery.Shoot("two-stars", window, {&dialog});
    dialog.findChild<QPushButton*>("btn_f")->click();
    // Longer German labels are put in while the dialog is open, to show that the buttons make room
    // for them.
    dialog.setButtonTexts("Nein, danke", "Bewertung senden");
    gallery.Shoot("four-stars-german", window, {&dialog});
    dialog.hide();
}

HX_GALLERY_PAGE(tips_pictures)
{
    QWidget* window = Window(gallery, QSize(1000, 720));
    const QColor blue(0x12, 0x8F, 0xFF);
    HXTipTextWidget text;
    text.setTipText("HDR", "Bright windows and dark corners both keep their detail; use it in rooms with strong "
                           "daylight.");
    text.setPicture(Illustration(QSize(420, 240), 3, blue, 2));
    text.show();
    CentreOn(&text, window);
    gallery.Shoot("text-tip", window, {&text});
    text.hide();

    // Unlike the tips around it, the book is a child of the window. It is therefore placed in
    // window coordinates rather than with CentreOn, and Shoot needs no extra widget for it.
    HXTipPictureWidget book(window);
    // The number of pages is set before the loop fills them by index; it must match the number of
    // titles.
    book.setIndexCount(4);
    const QStringList titles{"Auto framing", "Speaker framing", "Group framing", "Manual"};
    for (int i = 0; i < titles.size(); ++i)
        book.setIndexCountext(i, titles[i], Illustration(QSize(440, 220), 2, blue, i + 1),
                              "What the camera does in this mode, in a sentence or two.", 2);
    book.move((window->width() - book.width()) / 2, (window->height() - book.height()) / 2);
    book.show();
    // The window's labels are siblings of the book, so it is raised to lie above them.
    book.raise();
    gallery.Shoot("picture-book-first", window);
    book.findChild<QPushButton*>("pushButton_right")->click();
    gallery.Shoot("picture-book-second", window);
    // Index 3 is the last of the four pages, so the press that follows asks for a page beyond the
    // end, and the shot records how the book answers.
    book.setCurrentIndex(3);
    book.findChild<QPushButton*>("pushButton_right")->click();
    gallery.Shoot("picture-book-last", window);
    book.hide();

    // Nothing is set on this tip; it is shown with the content it brings along.
    HXTipDoublePictureWidget both;
    both.show();
    CentreOn(&both, window);
    gallery.Shoot("double-picture-tip", window, {&both});
    both.hide();
}

HX_GALLERY_PAGE(tips_panel_and_loading)
{
    QWidget* window = Window(gallery, QSize(800, 500));
    HXPanelTip tip;
    tip.setContent("Thanks for your review!", ":/icon/review@3x.png");
    tip.showTip();
    CentreOn(&tip, window);
    gallery.Shoot("review-thanks", window, {&tip});
    tip.setContent("Your changes are saved.", ":/icon/panelSuc.png");
    gallery.Shoot("saved", window, {&tip});
    tip.close();

    loadingCtrlTips loading(window);
    // Read as position and size, this rectangle is centred in the 800 x 500 window: 250 pixels
    // remain on the left and right, 150 above and below.
    loading.showTips(250, 150, 300, 200);
    Gallery::Settle(200);
    gallery.Shoot("loading", window);
    loading.hideTips();
}

HX_GALLERY_PAGE(tips_warning)
{
    QWidget* window = Window(gallery);
    hxWarningTipsWid tip;
    tip.setTipText("Another video application is using the camera.");
    tip.setSubTipText("Close the other application, or keep using the camera there: Helmix shows its settings "
                      "without a preview meanwhile.");
    tip.show();
    CentreOn(&tip, window);
    gallery.Shoot("with-choice", window, {&tip});
    // Switches the choice on through its button, as a user would, so the second shot shows the
    // state after a press.
    tip.findChild<QPushButton*>("btnNoNext")->click();
    gallery.Shoot("choice-on", window, {&tip});
    tip.setNoNextVisible(false);
    // Hiding the choice can change the height of the tip. The events are processed first, because
    // CentreOn uses the size the tip has at that moment.
    Gallery::Settle();
    CentreOn(&tip, window);
    gallery.Shoot("without-choice", window, {&tip});
    tip.hide();
}

HX_GALLERY_PAGE(tips_image_popup)
{
    hxtest::FakeCloud cloud;
    // QVERIFY leaves the function when it fails, so without a running server the page stops here
    // and takes no shots.
    QVERIFY2(cloud.IsReady(), qPrintable(cloud.Error()));
    // The answer must be scripted before the pop-up asks for it, under the same path that Url
    // receives below. JSON cannot hold raw bytes, so the PNG travels as Base64, which is plain
    // ASCII and fits fromLatin1.
    QVERIFY(cloud.Script(QJsonObject{{"path", "/popup/offer.png"},
                                     {"headers", QJsonArray{QJsonArray{"content-type", "image/png"}}},
                                     {"body_b64", QString::fromLatin1(PopupPicture().toBase64())}}));
    QWidget* window = Window(gallery);
    ImgNotificationWindow popup;
    QVERIFY(popup.LoadImage(cloud.Url("app", "/popup/offer.png")));
    popup.SetLinkUrl(QUrl("https://shop.example.com/offer"));
    popup.SetMaskParent(window, true);
    // Modality takes effect when a window is shown, so this has to stand before show().
    popup.setModal(false);
    popup.show();
    CentreOn(&popup, window);
    gallery.Shoot("picture", window, {&popup});
    popup.hide();
}

HX_GALLERY_PAGE(tips_notices)
{
    QWidget* window = Window(gallery, QSize(1000, 640));
    // The dialog is created with the window as its parent and brings its own list; the page sets
    // no content.
    HXCopyrightDialog dialog(window);
    dialog.show();
    CentreOn(&dialog, window);
    gallery.Shoot("list", window, {&dialog});
    dialog.hide();
}
