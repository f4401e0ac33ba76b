/*
 * Builds a popup of four rows, one per scene mode, and keeps one number as the selection. The mode
 * number indexes the name tables, the stored boxes and labels, and the grid rows, so all of them
 * share one order. A click reaches its slot through the button's object name; the slot moves the
 * check mark, stores the mode, hides the popup and then emits.
 */
#include "UI/CameraHome/HXHomeSettingModeWidget.h"

#include "Controls/FontHelper.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kModes = 4;
// Each name is also the tail of a button's object name: "live" gives pushButton_live, which must
// match on_pushButton_live_clicked, or that row stops responding.
const char* const kNames[kModes] = {"custom", "personal", "live", "conference"};
// The null entry leaves the last row without a separator.
const char* const kLines[kModes] = {"line_78", "line_79", "line_80", nullptr};

} // namespace

// Non-owning pointers; the widgets belong to their row through Qt's parent chain.
struct HXHomeSettingModeWidget::Form {
    QCheckBox* boxes[kModes] = {};
    QLabel* labels[kModes] = {};
};

HXHomeSettingModeWidget::HXHomeSettingModeWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName("HXHomeSettingModeWidget");
    // Four rows share 230 pixels, about 57 each, which the button's 1 + 56 fills.
    resize(362, 230);
    // A QWidget subclass needs this attribute to paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color: #666666;");
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(15);
    Form& f = *m_form;
    for (int mode = 0; mode < kModes; ++mode) {
        const QString name = kNames[mode];
        auto* row = new QWidget(this);
        row->setObjectName("widget_" + name);
        auto* box = new QCheckBox(row);
        box->setObjectName("checkBox_" + name);
        box->setGeometry(320, 15, 21, 20);
        box->setStyleSheet("QCheckBox::indicator:unchecked\n{\n\timage: url(:/icon3/icUnchoose.svg);\n}\n"
                           "QCheckBox::indicator:checked\n{\n\timage: url(:/icon3/icChoose.svg);\n}");
        if (kLines[mode]) {
            auto* line = new QFrame(row);
            line->setObjectName(kLines[mode]);
            line->setGeometry(20, 55, 324, 1);
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet("background-color: rgba(255, 255, 255,0.2);");
        }
        auto* label = new QLabel(row);
        label->setObjectName("label_" + name);
        label->setGeometry(20, 0, 300, 51);
        label->setStyleSheet("color: rgb(255, 255, 255);");
        // Created last, so it lies above the box and label and takes the row's mouse clicks; the
        // box only displays state.
        auto* button = new QPushButton(row);
        button->setObjectName("pushButton_" + name);
        button->setGeometry(1, 1, 360, 56);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet("QPushButton{\nbackground: transparent;\n}\nQPushButton:hover{\n"
                              "background: rgba(255, 255, 255, 0.1);\n}");
        grid->addWidget(row, mode, 0);
        f.boxes[mode] = box;
        f.labels[mode] = label;
    }
    onRetranslateUi();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (QLabel* label : f.labels)
        label->setFont(font);
    check(0);
    m_currentMode = 0;
    // Must follow the naming of the buttons, since it looks up existing children by object name.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because unique_ptr needs the complete Form to delete it.
HXHomeSettingModeWidget::~HXHomeSettingModeWidget() = default;

void HXHomeSettingModeWidget::onRetranslateUi()
{
    setWindowTitle(tr("Form"));
    m_form->labels[0]->setText(tr("Custom Mode"));
    m_form->labels[1]->setText(tr("Personal Mode"));
    m_form->labels[2]->setText(tr("Live streamer Mode"));
    m_form->labels[3]->setText(tr("Conference room Mode"));
}

void HXHomeSettingModeWidget::check(int mode)
{
    for (int i = 0; i < kModes; ++i)
        m_form->boxes[i]->setChecked(i == mode);
}

void HXHomeSettingModeWidget::setMode(int mode)
{
    // After mode 2, a call with 7 leaves the live row checked, while currentMode() returns 7 and
    // currentModeName() the custom label.
    if (mode >= 0 && mode < kModes)
        check(mode);
    m_currentMode = mode;
}

QString HXHomeSettingModeWidget::currentModeName() const
{
    const int mode = m_currentMode >= 1 && m_currentMode < kModes ? m_currentMode : 0;
    return m_form->labels[mode]->text();
}

void HXHomeSettingModeWidget::mousePressEvent(QMouseEvent* event)
{
    // The press outside that closes the popup does not reopen it from the mode button beneath.
    setAttribute(Qt::WA_NoMouseReplay);
    // The base handler closes a popup on a press outside it, so the attribute is set first.
    QWidget::mousePressEvent(event);
}

void HXHomeSettingModeWidget::on_pushButton_custom_clicked()
{
    // State is updated before the signal, so a directly connected receiver already reads the new
    // mode.
    check(0);
    m_currentMode = 0;
    hide();
    emit sigCustom();
}

void HXHomeSettingModeWidget::on_pushButton_personal_clicked()
{
    check(1);
    m_currentMode = 1;
    hide();
    emit sigPersonal();
}

void HXHomeSettingModeWidget::on_pushButton_live_clicked()
{
    check(2);
    m_currentMode = 2;
    hide();
    emit sigLive();
}

void HXHomeSettingModeWidget::on_pushButton_conference_clicked()
{
    check(3);
    m_currentMode = 3;
    hide();
    emit sigConference();
}
