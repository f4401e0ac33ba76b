/*
 * Builds the side panel's popup from fixed rectangles instead of a layout: a background picture,
 * two rows of icon and text, and a transparent button over each row. Object names tie the buttons
 * to their slots, and each slot closes the popup before it emits.
 */
#include "UI/CameraHome/HXHomeSettingBottomWidget.h"

#include "Controls/FontHelper.h"

#include <QLabel>
#include <QPushButton>

// Keeps just the two labels whose text changes with the language; they belong to the popup as its
// children.
struct HXHomeSettingBottomWidget::Form {
    QLabel* help = nullptr;
    QLabel* settings = nullptr;
};

namespace {

QLabel* Label(const char* name, QWidget* parent, const QRect& geometry, const QString& style)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setStyleSheet(style);
    return label;
}

QPushButton* MenuButton(const char* name, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // The one argument fills both places of %1, so the normal and the hover rule apply to this
    // button alone.
    button->setStyleSheet(QString("#%1{background:transparent;border:none;}"
                                  "#%1:hover{background:rgba(255, 255, 255, 0.1);}")
                              .arg(name));
    return button;
}

} // namespace

HXHomeSettingBottomWidget::HXHomeSettingBottomWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HXHomeSettingBottomWidget");
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Leaves the window see-through wherever the background picture does not cover it.
    setAttribute(Qt::WA_TranslucentBackground);
    resize(175, 88);
    setStyleSheet("background:transparent;");

    // Created first, so it lies beneath the siblings that follow.
    Label("label_bg", this, QRect(0, 1, 171, 83), "border-image:url(:/icon3/imgPopup.svg);background:transparent;");
    Label("label_help_icon", this, QRect(30, 10, 21, 21), "image:url(:/icon3/icHelpSidebar.svg);");
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    m_form->help = Label("label_help", this, QRect(60, 10, 81, 21), "color: rgb(32, 34, 41);");
    m_form->help->setFont(font);
    m_form->settings = Label("label_settings", this, QRect(60, 50, 81, 21), "color: rgb(32, 34, 41);");
    m_form->settings->setFont(font);
    Label("label_settings_icon", this, QRect(30, 50, 21, 21), "image:url(:/icon3/icSettingsSidebar.svg);");
    // Created after the labels, the buttons lie on top and take clicks anywhere in a row. Settings
    // covers y 40 to 79 and help 0 to 39, so they meet without overlapping; both end at x = 171,
    // like the background.
    MenuButton("pushButton_setting", this, QRect(20, 40, 151, 40));
    MenuButton("pushButton_help", this, QRect(20, 0, 151, 40));
    onRetranslateUi();
    QMetaObject::connectSlotsByName(this);
}

HXHomeSettingBottomWidget::~HXHomeSettingBottomWidget() = default;

void HXHomeSettingBottomWidget::onRetranslateUi()
{
    m_form->help->setText(tr("Help"));
    m_form->settings->setText(tr("Settings"));
}

void HXHomeSettingBottomWidget::on_pushButton_help_clicked()
{
    // An open popup takes the mouse and keyboard input, so it is closed before a handler can open
    // another window.
    hide();
    emit sigHelp();
}

void HXHomeSettingBottomWidget::on_pushButton_setting_clicked()
{
    hide();
    emit sigSettings();
}
