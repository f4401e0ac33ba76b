/*
 * Builds the widget tree of the shared upgrade form in code and gives it its default texts.
 * setupUi creates a header with the close button above a body column, and the order of the
 * addWidget calls is the order on screen. The column holds the title, a device panel, the change
 * log, a divider, the checking animation, a status line and the check button. The widgets of all
 * page states are created together, and the dialogs then show or hide them. retranslateUi comes
 * last in setupUi because it writes into widgets that must exist by then.
 */
#include "UI/FirmwareUpgrade/Ui_FirmwareUpgrade.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The object name makes the label addressable from style sheets. The transparent background lets
// the panel behind show through.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// The arg calls fill the markers in number order: colour, then radius in pixels, then font size in
// points. ("#128FFF", 6, 10) gives a blue button with 6px corners and 10pt text. The disabled rule
// changes only the text colour, so the red btnUpdateDis stays red while disabled.
QString buttonSheet(const char* colour, int radius, int points)
{
    return QStringLiteral("QPushButton{color: white; background-color: %1; border-radius: %2px; font-size: %3pt;"
                          " padding: 0 16px;}"
                          "QPushButton:hover{background-color: #4aa9ff;}"
                          "QPushButton:disabled{color: rgba(255, 255, 255, 0.6);}")
        .arg(QLatin1String(colour))
        .arg(radius)
        .arg(points);
}

} // namespace

// Call it once per form and before the member pointers are used, as they are null until then.
// Widgets and layouts are owned by the form through their parents, so nothing here needs deleting.
void Ui_FirmwareUpgrade::setupUi(QWidget* form)
{
    // A name given by the caller is kept; the background rule below is built from whichever name
    // applies, so this must come first.
    if (form->objectName().isEmpty())
        form->setObjectName("FirmwareUpgrade");
    form->resize(1280, 720);
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    form->setAttribute(Qt::WA_StyledBackground, true);
    // The selector limits the colour to the form itself, for example "#FirmwareUpgrade{...}";
    // without it the children would take the background too.
    form->setStyleSheet(QStringLiteral("#%1{background-color: rgb(40, 42, 50);}").arg(form->objectName()));
    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    widHead = new QFrame(form);
    widHead->setObjectName("widHead");
    widHead->setStyleSheet(QStringLiteral("#widHead{background: transparent;}"));
    headLayout = new QHBoxLayout(widHead);
    headLayout->setContentsMargins(0, 15, 15, 0);
    // The stretch before the button pushes it to the right edge.
    headLayout->addStretch();
    closeButton = new QPushButton(widHead);
    closeButton->setObjectName("closeButton");
    closeButton->setMinimumSize(40, 40);
    closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/icon/ic_cancel_normal.svg); background: transparent;}"
        "QPushButton:hover{border-image: url(:/icon/ic_cancel_hover.svg);}"
        "QPushButton:pressed{border-image: url(:/icon/ic_cancel_press.svg);}"));
    headLayout->addWidget(closeButton);
    outer->addWidget(widHead);

    frame = new QFrame(form);
    frame->setObjectName("frame");
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(40, 2, 40, 2);
    column->setSpacing(12);
    // With factor 1 the body takes all the height that the header leaves.
    outer->addWidget(frame, 1);

    lUpgradeTip = makeLabel(frame, "lUpgradeTip");
    lUpgradeTip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(lUpgradeTip);

    widDeviceInf = new QWidget(frame);
    widDeviceInf->setObjectName("widDeviceInf");
    widDeviceInf->setFixedHeight(110);
    widDeviceInf->setAttribute(Qt::WA_StyledBackground, true);
    widDeviceInf->setStyleSheet(QStringLiteral("#widDeviceInf{background-color: rgba(255, 255, 255, 28); border-radius: 6px;}"));
    auto* info = new QVBoxLayout(widDeviceInf);
    info->setContentsMargins(12, 0, 12, 0);
    // Created without a parent; addLayout below hands the row to the panel's layout, which then
    // owns it.
    auto* snRow = new QHBoxLayout;
    lDeviceSnN = makeLabel(widDeviceInf, "lDeviceSnN");
    lDeviceSn = makeLabel(widDeviceInf, "lDeviceSn");
    btn_copy = new QPushButton(widDeviceInf);
    btn_copy->setObjectName("btn_copy");
    btn_copy->setFixedSize(25, 25);
    btn_copy->setStyleSheet(QStringLiteral("border-image: url(:/icon/ic_copy.svg); background: transparent;"));
    snRow->addWidget(lDeviceSnN);
    snRow->addWidget(lDeviceSn);
    snRow->addWidget(btn_copy);
    snRow->addStretch();
    info->addLayout(snRow);
    auto* versionRow = new QHBoxLayout;
    versionRow->setContentsMargins(0, 0, 0, 0);
    labelLatestVer = makeLabel(widDeviceInf, "labelLatestVer");
    labelCurVer = makeLabel(widDeviceInf, "labelCurVer");
    labelUpdateSize = makeLabel(widDeviceInf, "labelUpdateSize");
    versionRow->addWidget(labelLatestVer);
    versionRow->addWidget(labelCurVer);
    versionRow->addWidget(labelUpdateSize);
    versionRow->addStretch();
    // The bar, the refresh button and both update buttons share one row. A hidden widget takes no
    // room in a layout, so each page state closes the gaps by itself.
    progressBar = new QProgressBar(widDeviceInf);
    progressBar->setObjectName("progressBar");
    progressBar->setFixedSize(120, 30);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setTextVisible(true);
    // The default range is 0 to 100, so the bar stands at 5 percent until a caller sets another
    // value.
    progressBar->setValue(5);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{background-color: white; color: black; border-radius: 6px; border: none;}"
        "QProgressBar::chunk{background-color: #128FFF; border-radius: 6px;}"));
    versionRow->addWidget(progressBar);
    btnFreash = new QPushButton(widDeviceInf);
    btnFreash->setObjectName("btnFreash");
    btnFreash->setFixedSize(20, 20);
    btnFreash->setFlat(true);
    btnFreash->setStyleSheet(QStringLiteral("border-image: url(:/image/icFresh.png); background: transparent;"));
    versionRow->addWidget(btnFreash);
    btnUpdate = new QPushButton(widDeviceInf);
    btnUpdate->setObjectName("btnUpdate");
    btnUpdate->setFixedHeight(30);
    // The width follows the translated text and its padding, but stops at 208 pixels.
    btnUpdate->setMaximumWidth(208);
    btnUpdate->setStyleSheet(buttonSheet("#128FFF", 6, 10));
    versionRow->addWidget(btnUpdate);
    btnUpdateDis = new QPushButton(widDeviceInf);
    btnUpdateDis->setObjectName("btnUpdateDis");
    btnUpdateDis->setFixedHeight(30);
    btnUpdateDis->setMaximumWidth(208);
    btnUpdateDis->setStyleSheet(buttonSheet("rgb(241, 38, 70)", 6, 10));
    // Disabled from the start: it stands in for btnUpdate after a failure and shows the state
    // without taking clicks.
    btnUpdateDis->setEnabled(false);
    versionRow->addWidget(btnUpdateDis);
    info->addLayout(versionRow);
    column->addWidget(widDeviceInf);

    textEditContent = new QTextEdit(frame);
    textEditContent->setObjectName("textEditContent");
    textEditContent->setMinimumSize(720, 110);
    textEditContent->setReadOnly(true);
    textEditContent->setFrameShape(QFrame::NoFrame);
    textEditContent->setStyleSheet(QStringLiteral("QTextEdit{color: white; background: transparent;}"));
    // The only item of the column with a stretch factor, so the change log gets the spare height.
    column->addWidget(textEditContent, 1);

    line = new QFrame(frame);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0.2);"));
    column->addWidget(line);

    // A wrapper around the animation label, so hiding this one widget removes the whole 40-pixel
    // strip.
    widcheck = new QWidget(frame);
    widcheck->setObjectName("widcheck");
    widcheck->setFixedHeight(40);
    auto* check = new QHBoxLayout(widcheck);
    check->setContentsMargins(0, 0, 0, 0);
    check->addStretch();
    labelCkeckGif = makeLabel(widcheck, "labelCkeckGif");
    labelCkeckGif->setFixedSize(30, 30);
    // Scales the animation's frames to the 30 by 30 label whatever their own size.
    labelCkeckGif->setScaledContents(true);
    check->addWidget(labelCkeckGif);
    check->addStretch();
    column->addWidget(widcheck);

    labelLatestDes = makeLabel(frame, "labelLatestDes");
    labelLatestDes->setAlignment(Qt::AlignCenter);
    labelLatestDes->setWordWrap(true);
    column->addWidget(labelLatestDes);

    auto* inspectRow = new QHBoxLayout;
    inspectRow->addStretch();
    btninspect = new QPushButton(frame);
    btninspect->setObjectName("btninspect");
    btninspect->setFixedSize(208, 40);
    btninspect->setStyleSheet(buttonSheet("#128FFF", 10, 10));
    inspectRow->addWidget(btninspect);
    inspectRow->addStretch();
    column->addLayout(inspectRow);
    // If the change log is hidden, this takes the spare height and keeps the other widgets at the
    // top.
    column->addStretch();

    retranslateUi(form);
}

// Also resets the version labels and the status line to their default texts, so after a later call
// the dialog must fill them again. The serial number and the size are left alone.
void Ui_FirmwareUpgrade::retranslateUi(QWidget* form)
{
    // The lookup key is this context plus the literal text, so changing either loses the
    // translation and the literal itself is shown.
    auto tr = [](const char* text) { return QCoreApplication::translate("FirmwareUpgrade", text); };
    form->setWindowTitle(tr("Form"));
    lUpgradeTip->setText(tr("Firmware Upgrade"));
    lDeviceSnN->setText(tr("Device SN"));
    labelLatestVer->setText(tr("Latest Version      "));
    labelCurVer->setText(tr("(Current Version    )  "));
    btnUpdate->setText(tr("update"));
    btnUpdateDis->setText(tr("update"));
    labelLatestDes->setText(tr("It is the latest version"));
    btninspect->setText(tr("Inspection Update"));
}
