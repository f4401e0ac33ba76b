/*
 * Builds the widget tree of the webcam upgrade dialog and gives it its default texts. Below a bar
 * with the close button, a column of fixed width is centred in the dialog. It holds the title, a
 * device box with a picture and four name and value rows, the update notes, the progress bar with
 * its hint, and the two action buttons. The helpers makeLabel, row and infoRow keep names, margins
 * and colours alike, and setupUi stores each widget the dialog needs in a member. retranslateUi
 * runs at the end, when the labels it writes to exist.
 */
#include "UI/FirmwareUpgrade/Ui_FirmwareUpgradeWebcam.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The transparent background matters here: the dialog's own style rule has no selector and reaches
// its children as well.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// Installs the layout on the widget, which then owns it. Callers that need other margins set them
// afterwards, as the top bar and the device box do.
QHBoxLayout* row(QWidget* widget)
{
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

// A row of the information block: the name, 150 pixels wide, and the value beside it.
template <class RowWidget>
RowWidget* infoRow(QWidget* parent, const char* rowName, QLabel*& name, const char* nameName, QLabel*& value,
                   const char* valueName)
{
    auto* widget = new RowWidget(parent);
    widget->setObjectName(rowName);
    auto* layout = row(widget);
    // name and value are references to the caller's member pointers, so creating the labels here
    // also sets those members.
    name = makeLabel(widget, nameName);
    name->setFixedWidth(150);
    value = makeLabel(widget, valueName);
    layout->addWidget(name);
    // The value gets the rest of the row: the rows are 325 - 4 = 321 pixels wide, less 150 for the
    // name and 6 for the spacing, which leaves 165.
    layout->addWidget(value, 1);
    return widget;
}

// Shared by the download and install buttons. The disabled rule replaces the blue with a faint
// white, so a disabled button looks clearly different.
const char* kActionButton =
    "QPushButton{color: white; background-color: #128FFF; border-radius: 10px;}"
    "QPushButton:hover{background-color: #4aa9ff;}"
    "QPushButton:pressed{background-color: #69b8ff;}"
    "QPushButton:disabled{background-color: rgba(255, 255, 255, 0.1);}";

} // namespace

// Call it once per dialog and before the member pointers are used. Widgets end up owned by the
// dialog through their parents.
void Ui_FirmwareUpgradeWebcam::setupUi(QDialog* dialog)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("FirmwareUpgrade");
    dialog->resize(1520, 848);
    // Without a selector this colour cascades to the child widgets, which is why many of them set
    // a background of their own.
    dialog->setStyleSheet(QStringLiteral("background-color: rgb(44, 47, 55);"));
    // The dialog doesn't block the other windows while an update is running.
    dialog->setModal(false);
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    topWid = new QWidget(dialog);
    topWid->setObjectName("topWid");
    auto* top = row(topWid);
    // Replaces the zero margins set by row, so the close button keeps some distance from the edge.
    top->setContentsMargins(2, 1, 10, 2);
    top->addStretch();
    closeButton = new QPushButton(topWid);
    closeButton->setObjectName("closeButton");
    closeButton->setFixedSize(42, 42);
    closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/icon/ic_cancel_normal.svg); background: transparent;}"
        "QPushButton:hover{border-image: url(:/icon/ic_cancel_hover.svg);}"
        "QPushButton:pressed{border-image: url(:/icon/ic_cancel_press.svg);}"));
    top->addWidget(closeButton);
    outer->addWidget(topWid);

    bodyWid = new QWidget(dialog);
    bodyWid->setObjectName("bodyWid");
    auto* body = row(bodyWid);
    // This stretch and the one after midWid share the spare width equally, so the 568-pixel column
    // stays in the middle at any dialog size.
    body->addStretch();
    midWid = new QWidget(bodyWid);
    midWid->setObjectName("midWid");
    midWid->setFixedWidth(568);
    auto* column = new QVBoxLayout(midWid);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    body->addWidget(midWid);
    body->addStretch();
    outer->addWidget(bodyWid, 1);

    label = makeLabel(midWid, "label");
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    column->addSpacing(24);

    infWid = new QWidget(midWid);
    infWid->setObjectName("infWid");
    auto* infLayout = row(infWid);
    widgetBg = new QWidget(infWid);
    widgetBg->setObjectName("widgetBg");
    // As wide as the column. Inside the 20-pixel side margins 528 pixels remain, and picture,
    // spacing and rows need 148 + 6 + 325 = 479, so a change to one width has 49 pixels to spare.
    widgetBg->setFixedSize(568, 172);
    // The rows inside the box show its colour, not the dialog's.
    widgetBg->setStyleSheet(
        QStringLiteral("#widgetBg{background-color: rgb(40, 42, 50);} #widgetBg QWidget{background: transparent;}"));
    infLayout->addWidget(widgetBg);
    auto* bg = row(widgetBg);
    bg->setContentsMargins(20, 0, 20, 0);
    label_9 = makeLabel(widgetBg, "label_9");
    label_9->setFixedSize(148, 94);
    // Fits the picture to the 148 by 94 label whatever its pixel size.
    label_9->setScaledContents(true);
    label_9->setPixmap(QPixmap(QStringLiteral(":/icon/imgWebcam01Ota@2x.png")));
    bg->addWidget(label_9);
    upWid = new QWidget(widgetBg);
    upWid->setObjectName("upWid");
    upWid->setFixedWidth(325);
    auto* up = new QVBoxLayout(upWid);
    // Of the box's 172 pixels of height, 148 remain for the four rows and the gaps between them.
    up->setContentsMargins(2, 12, 2, 12);
    bg->addWidget(upWid);

    widDe = infoRow<QWidget>(upWid, "widDe", label_6, "label_6", label_7, "label_7");
    pushButton_copy = new QPushButton(widDe);
    pushButton_copy->setObjectName("pushButton_copy");
    pushButton_copy->setFixedSize(25, 25);
    pushButton_copy->setStyleSheet(QStringLiteral("border-image: url(:/icon/ic_copy.svg); background: transparent;"));
    // Appended behind the value label, so the button sits at the right end and the serial number
    // keeps 165 - 6 - 25 = 134 pixels. layout() is the row that infoRow installed on the widget.
    widDe->layout()->addWidget(pushButton_copy);
    up->addWidget(widDe);

    widCur = infoRow<QWidget>(upWid, "widCur", label_2, "label_2", label_3, "label_3");
    up->addWidget(widCur);
    // This row is a QFrame while the others are plain widgets, hence the template parameter.
    widPro = infoRow<QFrame>(upWid, "widPro", label_4, "label_4", label_5, "label_5");
    up->addWidget(widPro);
    widSize = infoRow<QWidget>(upWid, "widSize", labelSize, "labelSize", labelSizeSum, "labelSizeSum");
    up->addWidget(widSize);
    column->addWidget(infWid);
    column->addSpacing(16);

    labelUpdateTitle = makeLabel(midWid, "labelUpdateTitle");
    column->addWidget(labelUpdateTitle);
    // Wraps the animation label, so the strip can be hidden as a whole and the widgets below move
    // up.
    widCheck = new QWidget(midWid);
    widCheck->setObjectName("widCheck");
    widCheck->setFixedHeight(32);
    auto* check = row(widCheck);
    check->addStretch();
    labelCkeckGif = makeLabel(widCheck, "labelCkeckGif");
    labelCkeckGif->setFixedSize(30, 30);
    labelCkeckGif->setScaledContents(true);
    check->addWidget(labelCkeckGif);
    check->addStretch();
    column->addWidget(widCheck);
    labelLatestDes = makeLabel(midWid, "labelLatestDes");
    labelLatestDes->setAlignment(Qt::AlignCenter);
    column->addWidget(labelLatestDes);

    textEditContent = new QTextEdit(midWid);
    textEditContent->setObjectName("textEditContent");
    // The size is fixed, so longer notes scroll inside the field instead of pushing the buttons
    // down.
    textEditContent->setFixedSize(568, 110);
    textEditContent->setReadOnly(true);
    textEditContent->setFrameShape(QFrame::NoFrame);
    textEditContent->setStyleSheet(QStringLiteral(
        "QTextEdit{color: white; background: transparent;}"
        "QScrollBar:vertical{width: 4px; background: transparent;}"
        "QScrollBar::handle:vertical{background: rgb(100, 104, 112); border-radius: 2px;}"));
    column->addWidget(textEditContent);
    column->addSpacing(12);

    progressBar = new QProgressBar(midWid);
    progressBar->setObjectName("progressBar");
    // The bar is only 8 pixels high, so its style sheet sets a small font for the percentage.
    progressBar->setFixedHeight(8);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{font-size: 7pt; color: white; background-color: rgb(100, 104, 112); border: none;}"
        "QProgressBar::chunk{background-color: #128FFF;}"));
    column->addWidget(progressBar);
    otaTipsLabel = makeLabel(midWid, "otaTipsLabel");
    otaTipsLabel->setAlignment(Qt::AlignCenter);
    // Long translations wrap inside the column instead of widening it.
    otaTipsLabel->setWordWrap(true);
    column->addWidget(otaTipsLabel);
    column->addSpacing(12);

    // Both buttons together need 208 + 6 + 208 = 422 of the 568 pixels. With stretches on both
    // sides, a single visible button is centred too.
    widDownInstall = new QWidget(midWid);
    widDownInstall->setObjectName("widDownInstall");
    auto* buttons = row(widDownInstall);
    buttons->addStretch();
    downloadButton = new QPushButton(widDownInstall);
    downloadButton->setObjectName("downloadButton");
    downloadButton->setFixedSize(208, 40);
    downloadButton->setStyleSheet(QLatin1String(kActionButton));
    installButton = new QPushButton(widDownInstall);
    installButton->setObjectName("installButton");
    installButton->setFixedSize(208, 40);
    installButton->setStyleSheet(QLatin1String(kActionButton));
    buttons->addWidget(downloadButton);
    buttons->addWidget(installButton);
    buttons->addStretch();
    column->addWidget(widDownInstall);
    // Collects the spare height below the buttons, so the content stays at the top when widgets
    // are hidden.
    column->addStretch();

    retranslateUi(dialog);
}

// Writes the row names but not the values in label_7, label_3, label_5 and labelSizeSum, so device
// data survives a later call. labelLatestDes and otaTipsLabel go back to their default texts.
void Ui_FirmwareUpgradeWebcam::retranslateUi(QDialog* dialog)
{
    // Uses the same context as the shared upgrade form, so equal texts such as "Device SN" have
    // one translation for both.
    auto tr = [](const char* text) { return QCoreApplication::translate("FirmwareUpgrade", text); };
    dialog->setWindowTitle(tr("Helmix Connect"));
    label->setText(tr("Firmware Upgrade"));
    label_6->setText(tr("Device SN"));
    label_2->setText(tr("Current Version"));
    label_4->setText(tr("Latest Version"));
    labelSize->setText(tr("Size"));
    labelUpdateTitle->setText(tr("Update Content: "));
    labelLatestDes->setText(tr("It is the latest version"));
    otaTipsLabel->setText(tr("Please don't disconnect the device during the process."));
    downloadButton->setText(tr("Download"));
    installButton->setText(tr("Install"));
}
