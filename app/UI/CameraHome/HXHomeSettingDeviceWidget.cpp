/*
 * Shows a popup with one row per camera model, each made of a label, a check box and a transparent
 * button laid over both. On every show the rows are matched to the device catalogue: offline
 * models are hidden, the height follows the number left, and the current model is checked. A click
 * on a row's button goes through choose, which moves the check mark and hides the popup, and then
 * leaves as that row's signal. The row index ties the arrays, the catalogue types and the numbered
 * object names together.
 */
#include "UI/CameraHome/HXHomeSettingDeviceWidget.h"

#include "Camera/multiDevInf.h"
#include "Controls/FontHelper.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The catalogue type of each row.
constexpr enum_deviceInf kRowTypes[3] = {DEVICE_5230, DEVICE_5232, DEVICE_5244};

} // namespace

// The index is the row, 0 to 2, in the order of kRowTypes; object names count from 1, so row 0
// holds pushButton_device1.
struct HXHomeSettingDeviceWidget::Form {
    QWidget* rows[3] = {};
    QCheckBox* boxes[3] = {};
    QLabel* labels[3] = {};
};

HXHomeSettingDeviceWidget::HXHomeSettingDeviceWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HXHomeSettingDeviceWidget");
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    // The selector is the object name set above, so another name would lose the background. A
    // plain QWidget subclass paints it only with WA_StyledBackground.
    setStyleSheet("#HXHomeSettingDeviceWidget{background-color: rgb(35,37,45);}");
    resize(376, 210);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(15);
    Form& f = *m_form;
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        auto* row = new QWidget(this);
        row->setObjectName("widget_device" + n);
        f.rows[i] = row;
        if (i > 0) {
            auto* line = new QFrame(row);
            line->setObjectName("line_device" + n);
            line->setGeometry(20, 1, 324, 1);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setStyleSheet("background-color: rgba(255, 255, 255,0.2);border:none;");
        }
        auto* box = new QCheckBox(row);
        box->setObjectName("checkBox_device" + n);
        box->setGeometry(320, 15, 20, 20);
        // arg replaces every %1 at once, so each rule names this row's own box.
        box->setStyleSheet(QString("#checkBox_device%1::indicator{width:20px;height:20px;}"
                                   "#checkBox_device%1::indicator:unchecked{image:url(:/icon3/icUnchoose.svg);}"
                                   "#checkBox_device%1::indicator:checked{image:url(:/icon3/icChoose.svg);}")
                               .arg(n));
        f.boxes[i] = box;
        auto* label = new QLabel(row);
        label->setObjectName("label_device" + n);
        label->setGeometry(20, i == 0 ? 0 : 2, 300, 51);
        label->setFont(font);
        label->setStyleSheet("color: rgb(255, 255, 255);");
        f.labels[i] = label;
        // Created last, the button lies above the box and the label and takes their clicks. The
        // box therefore only displays the state and is not toggled by the mouse.
        auto* button = new QPushButton(row);
        button->setObjectName("pushButton_device" + n);
        button->setGeometry(1, 1, 360, 56);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString("#pushButton_device%1{background:transparent;border:none;}"
                                      "#pushButton_device%1:hover{background:rgba(255, 255, 255, 0.1);}")
                                  .arg(n));
        layout->addWidget(row);
    }
    f.boxes[0]->setChecked(true);
    onRetranslateUi();
    QMetaObject::connectSlotsByName(this);
}

HXHomeSettingDeviceWidget::~HXHomeSettingDeviceWidget() = default;

void HXHomeSettingDeviceWidget::onRetranslateUi()
{
    m_form->labels[0]->setText(tr("Tolvar Parleo V31"));
    m_form->labels[1]->setText(tr("Tolvar Parleo V33"));
    m_form->labels[2]->setText(tr("Tolvar Parleo L70"));
}

void HXHomeSettingDeviceWidget::showEvent(QShowEvent* event)
{
    Form& f = *m_form;
    multiDevInf* catalogue = multiDevInf::GetInstance();
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        const bool online = catalogue->isOnline(kRowTypes[i]);
        f.rows[i]->setVisible(online);
        shown += online ? 1 : 0;
    }
    // Hidden rows take no room in the layout, so each visible one gets 57 pixels: two online
    // models give a height of 114.
    resize(362, 57 * shown);
    const enum_deviceInf current = catalogue->getDeviceType();
    for (int i = 0; i < 3; ++i) {
        // The boxes only mirror the catalogue here, so no toggled signal goes out. A current type
        // outside kRowTypes leaves them all unchecked.
        const QSignalBlocker block(f.boxes[i]);
        f.boxes[i]->setChecked(kRowTypes[i] == current);
    }
    QWidget::showEvent(event);
}

void HXHomeSettingDeviceWidget::mousePressEvent(QMouseEvent* event)
{
    // A press outside closes the popup without reaching the widget beneath.
    setAttribute(Qt::WA_NoMouseReplay);
    // The base handler is what closes a popup on a press outside it.
    QWidget::mousePressEvent(event);
}

// Expects a row from 0 to 2. The popup is hidden before the caller emits its signal, so the
// receivers run with it already closed.
void HXHomeSettingDeviceWidget::choose(int row)
{
    for (QCheckBox* box : m_form->boxes)
        box->setChecked(false);
    m_form->boxes[row]->setChecked(true);
    hide();
}

void HXHomeSettingDeviceWidget::on_pushButton_device1_clicked()
{
    choose(0);
    emit sigDevice1();
}

void HXHomeSettingDeviceWidget::on_pushButton_device2_clicked()
{
    choose(1);
    emit sigDevice2();
}

void HXHomeSettingDeviceWidget::on_pushButton_device3_clicked()
{
    choose(2);
    emit sigDevice3();
}
