/*
 * Builds a bar of two rows, the system row with title and window buttons over a row of command
 * buttons, and turns clicks into signals without acting on the window itself. Form owns the layout
 * skeleton; the constructor then fills the command row, wires it and sets its texts, in that
 * order. Commands are addressed from outside by btnCtrl_type, which buttonOf maps to a widget. One
 * single-shot timer ends the new-device bubble and gives the switch button its hover tip back.
 * Disabled command buttons are faded by an event filter.
 */
#include "UI/MainWindow/QTitleBar.h"

#include "Controls/HXIconButton.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/HXToolTip.h"
#include "Controls/IconLabel.h"
#include "Controls/StyleSheetFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const kNormalSheet = ":/QSS/QSS/1_Normal.css";
const char* const kTitleBarIcons = ":/Images/Images/Common/ButtonIcons/TitleBar/";

// The # selectors match object names given in setupUi, so renaming one of those widgets loses its
// look. The max selectors match the property that setMaximizedState writes; before it is first
// set, the plain #maximizeButton rule supplies the picture.
const char* const kFormSheet =
    "#titleWid, #frameCtrl, #frameSystem { background-color: #282828; }\n"
    "#minimizeButton { image: url(\":/image/minimum@3x.png\"); border-radius: 3px; }\n"
    "#minimizeButton, #maximizeButton { background: transparent; border-radius: 3px; }\n"
    "#maximizeButton, #maximizeButton[max=\"false\"] { image: url(\":/image/maximum@3x.png\"); }\n"
    "#maximizeButton[max=\"true\"] { image: url(\":/image/maxOut@3x.png\"); }\n"
    "#minimizeButton:hover, #maximizeButton:hover { border: none; background-color: #70b7b7c7; }\n"
    "#minimizeButton:pressed, #maximizeButton:pressed { border: none; background-color: #80808080; }\n"
    "#closeButton { image: url(\":/image/closeWin@3x.png\"); background: transparent; border-radius: 3px; }\n"
    "#closeButton:hover { border: none; background-color: #e81123; }\n"
    "#closeButton:pressed { border: none; background-color: #8c0a15; }\n";

// The icons are pictures the style cannot grey: a disabled command button (by itself or with
// its row) is drawn faded instead.
class DisabledFader : public QObject {
public:
    using QObject::QObject;
    static constexpr double kOpacity = 0.35;

    void watch(QWidget* button)
    {
        button->installEventFilter(this);
        // The filter only hears of later changes, so the state the button has now is applied by
        // hand.
        apply(button);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event to child widgets as well when their parent is enabled or disabled,
        // which covers switching the whole row. Returning false lets the button handle the event
        // itself.
        if (event->type() == QEvent::EnabledChange)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void apply(QWidget* button)
    {
        // The presence of the opacity effect is the only record of the faded state; no flag is
        // kept.
        const bool faded = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect()) != nullptr;
        // Already right: enabled without the effect, or disabled with it. This avoids stacking up
        // new effects on repeated events.
        if (button->isEnabled() == !faded)
            return;
        if (button->isEnabled()) {
            // The widget owns its effect, so setting null also deletes the old one.
            button->setGraphicsEffect(nullptr);
        } else {
            auto* effect = new QGraphicsOpacityEffect(button);
            effect->setOpacity(kOpacity);
            button->setGraphicsEffect(effect);
        }
    }
};

// Makes a window button whose picture comes from kFormSheet through the given object name. It
// takes no keyboard focus, so clicking it leaves the focus where it was.
QPushButton* SystemButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(45, 26);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    button->setContextMenuPolicy(Qt::NoContextMenu);
    button->setIconSize(QSize(34, 26));
    return button;
}

} // namespace

// The bar's form "titleWid": the system row over the command row.
struct QTitleBar::Form {
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameSystem = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelTitle = nullptr;
    QPushButton* minimizeButton = nullptr;
    QPushButton* maximizeButton = nullptr;
    QPushButton* closeButton = nullptr;
    QWidget* widgetCtrl = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QSpacerItem* ctrlSpacer = nullptr;

    void setupUi(QWidget* titleWid)
    {
        if (titleWid->objectName().isEmpty())
            titleWid->setObjectName("titleWid");
        titleWid->resize(821, 80);
        titleWid->setMinimumHeight(80);
        titleWid->setMaximumHeight(80);
        titleWid->setStyleSheet(kFormSheet);
        verticalLayout = new QVBoxLayout(titleWid);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        frameSystem = new QFrame(titleWid);
        frameSystem->setObjectName("frameSystem");
        frameSystem->setFixedHeight(40);
        frameSystem->setFrameShape(QFrame::NoFrame);
        frameSystem->setFrameShadow(QFrame::Raised);
        frameSystem->setLineWidth(0);
        horizontalLayout = new QHBoxLayout(frameSystem);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(2);
        horizontalLayout->setContentsMargins(140, 4, 2, 4);
        // This spacer and its twin after the label share the free width evenly and so keep the
        // title between them.
        horizontalLayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        labelTitle = new QLabel(frameSystem);
        labelTitle->setObjectName("labelTitle");
        labelTitle->setStyleSheet("font-size: 18px; background: transparent; font-weight: 500; color: #fff;");
        labelTitle->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(labelTitle);
        horizontalLayout->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        minimizeButton = SystemButton(frameSystem, "minimizeButton");
        maximizeButton = SystemButton(frameSystem, "maximizeButton");
        closeButton = SystemButton(frameSystem, "closeButton");
        horizontalLayout->addWidget(minimizeButton);
        horizontalLayout->addWidget(maximizeButton);
        horizontalLayout->addWidget(closeButton);
        verticalLayout->addWidget(frameSystem);

        widgetCtrl = new QWidget(titleWid);
        widgetCtrl->setObjectName("widgetCtrl");
        widgetCtrl->setFixedHeight(40);
        horizontalLayout_2 = new QHBoxLayout(widgetCtrl);
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        horizontalLayout_2->setSpacing(5);
        horizontalLayout_2->setContentsMargins(5, 2, 5, 2);
        // Kept in a member because the constructor takes it out and puts it back behind the
        // buttons.
        ctrlSpacer = new QSpacerItem(808, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(ctrlSpacer);
        verticalLayout->addWidget(widgetCtrl);

        // Comes last, as it writes to the label and the three buttons made above.
        retranslateUi(titleWid);
    }

    void retranslateUi(QWidget* titleWid)
    {
        titleWid->setWindowTitle(QCoreApplication::translate("titleWid", "Form"));
        labelTitle->setText(QCoreApplication::translate("titleWid", "Helmix"));
        minimizeButton->setText(QString());
        maximizeButton->setText(QString());
        closeButton->setText(QString());
    }
};

QTitleBar::QTitleBar(QWidget* parent) : QWidget(parent), m_form(new Form)
{
    m_form->setupUi(this);
    setObjectName("QTitleBar");
    // The spacer is taken out while the buttons are appended and added again afterwards, so it
    // ends up last and pushes them to the left. removeItem does not delete it, so the pointer
    // stays usable in between.
    m_form->horizontalLayout_2->removeItem(m_form->ctrlSpacer);
    m_tipTimer = new QTimer(this);
    m_tipTimer->setSingleShot(true);
    m_tipTimer->setInterval(m_tipDurationMs);
    buildButtons();
    m_form->horizontalLayout_2->addItem(m_form->ctrlSpacer);
    m_form->horizontalLayout->setContentsMargins(140, 0, 4, 0);
    connectButtons();
    // setupUi has already set the form's own texts; this call adds the tool tips and the login
    // text, which need the buttons to exist.
    RetranslateUi();
}

QTitleBar::~QTitleBar()
{
    // Form is a plain struct outside Qt's object tree and has to be freed here. Its widgets are
    // children of the bar and are destroyed by the base class.
    delete m_form;
}

// The order of creation is the order from left to right, since each button is appended to the row
// as it is made.
void QTitleBar::buildButtons()
{
    auto iconButton = [this](QWidget* parent, const QString& icon, bool fixedWidth) {
        auto* button = new HXIconButton(parent, 8);
        button->setObjectName("IconButton");
        button->SetContentsMargins(0, 0, fixedWidth ? 0 : 7, 0);
        button->SetIcon(QString(kTitleBarIcons) + icon);
        if (fixedWidth) {
            button->setFixedSize(32, 32);
        } else {
            // The width follows the text (its hint), also once the sheet's font applies.
            button->setFixedHeight(32);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        // Adding to the row's layout makes widgetCtrl the parent, also for buttons created with
        // the bar as parent. They therefore follow the row's enabled state and its style sheet.
        m_form->horizontalLayout_2->addWidget(button);
        return button;
    };
    m_miniMode = iconButton(this, "miniMode.svg", true);
    m_deviceSwitch = iconButton(m_form->widgetCtrl, "DeviceSwitch.svg", true);
    m_form->widgetCtrl->setStyleSheet(ReadStyleSheet(kNormalSheet));
    m_message = new HXNotifyButton(this, true);
    m_message->setObjectName("IconButton");
    m_message->SetContentsMargins(0, 0, 0, 0);
    m_message->SetIcon(":/icon/messageicon.svg");
    m_message->setFixedSize(32, 32);
    // Has to follow setFixedSize, because it reads the width: 32 - 11 puts the dot at x = 21, y =
    // 3.
    m_message->SetNotifyDotPosition(QPoint(m_message->width() - 11, 3));
    m_form->horizontalLayout_2->addWidget(m_message);
    m_help = iconButton(this, "Help.svg", true);
    m_setting = iconButton(this, "Setting.svg", true);
    m_login = iconButton(this, "Login.svg", false);
    m_userInf = iconButton(this, "UserInf.svg", false);
    auto* fader = new DisabledFader(this);
    // The casts give the initializer list one common element type, as HXIconButton and
    // HXNotifyButton pointers would not agree on one.
    for (QWidget* button : {static_cast<QWidget*>(m_miniMode), static_cast<QWidget*>(m_deviceSwitch),
                            static_cast<QWidget*>(m_message), static_cast<QWidget*>(m_help),
                            static_cast<QWidget*>(m_setting), static_cast<QWidget*>(m_login),
                            static_cast<QWidget*>(m_userInf)})
        fader->watch(button);
}

void QTitleBar::connectButtons()
{
    connect(m_form->minimizeButton, &QPushButton::clicked, this, &QTitleBar::s_min);
    connect(m_form->maximizeButton, &QPushButton::clicked, this, &QTitleBar::s_max);
    connect(m_form->closeButton, &QPushButton::clicked, this, &QTitleBar::s_close);
    connect(m_deviceSwitch, &HXButton::clicked, this, [this] {
        emit s_clicked(btnCtrl_deviceSwitch);
        // Using the switch makes the bubble pointless, so the timer is cut to 1 ms and
        // onTipTimeout hides it. This also changes the timer's interval, which is why
        // showNewDeviceTip passes the full duration when it starts the timer.
        m_tipTimer->start(1);
    });
    connect(m_help, &HXButton::clicked, this, [this] { emit s_clicked(btnCtrl_help); });
    connect(m_setting, &HXButton::clicked, this, [this] { emit s_clicked(btnCtrl_setting); });
    connect(m_login, &HXButton::clicked, this, [this] { emit s_clicked(btnCtrl_login); });
    connect(m_userInf, &HXButton::clicked, this, [this] { emit s_clicked(btnCtrl_userInf); });
    connect(m_miniMode, &HXButton::clicked, this, [this] { emit s_clicked(btnCtrl_miniMode); });
    connect(m_message, &HXButton::clicked, this, [this] {
        // Cleared before the signal, so a handler that calls showMessageRedDot has the last word.
        m_message->SetShowNotifyDot(false);
        emit s_clicked(btnCtrl_message);
    });
    connect(m_tipTimer, &QTimer::timeout, this, &QTitleBar::onTipTimeout);
}

void QTitleBar::onTipTimeout()
{
    m_deviceSwitch->SetToolTipEnabled(true);
    // The bubble is still null when the switch is clicked before a new-device tip was ever shown.
    if (m_tip)
        m_tip->hide();
}

QWidget* QTitleBar::controlBar() const
{
    return m_form->widgetCtrl;
}

QWidget* QTitleBar::systemBar() const
{
    return m_form->frameSystem;
}

// The single mapping from command to widget. Values without a button give null, which callers have
// to test unless they have limited the range first, as setButtonText does.
HXIconButton* QTitleBar::buttonOf(btnCtrl_type type) const
{
    switch (type) {
    case btnCtrl_deviceSwitch: return m_deviceSwitch;
    case btnCtrl_help: return m_help;
    case btnCtrl_setting: return m_setting;
    case btnCtrl_login: return m_login;
    case btnCtrl_userInf: return m_userInf;
    case btnCtrl_message: return m_message;
    case btnCtrl_miniMode: return m_miniMode;
    default: return nullptr;
    }
}

void QTitleBar::setButtonEnabled(btnCtrl_type type, bool enabled)
{
    if (HXIconButton* button = buttonOf(type))
        button->setEnabled(enabled);
}

void QTitleBar::setButtonVisible(btnCtrl_type type, bool visible)
{
    // The message button's visibility cannot be changed through this method; setButtonEnabled does
    // accept it.
    if (type == btnCtrl_message)
        return;
    if (HXIconButton* button = buttonOf(type))
        button->setVisible(visible);
}

void QTitleBar::setButtonText(btnCtrl_type type, const QString& text)
{
    // Relies on the order of the enum: each value from btnCtrl_help to btnCtrl_userInf needs a
    // case in buttonOf, because the result is used below without a null test.
    if (type < btnCtrl_help || type > btnCtrl_userInf)
        return;
    buttonOf(type)->SetText(text);
}

QPoint QTitleBar::buttonGlobalPos(btnCtrl_type type) const
{
    HXIconButton* button = buttonOf(type);
    // A type without a button gives (0, 0), which looks like a real screen position to the caller.
    return button ? button->mapToGlobal(QPoint(0, 0)) : QPoint();
}

// Shows a bubble under the switch button for m_tipDurationMs. A second device arriving meanwhile
// replaces the content and restarts the time, so its name gets the full duration. While the bar is
// not visible the call is dropped, not queued.
void QTitleBar::showNewDeviceTip(const QString& deviceName)
{
    if (!isVisible())
        return;
    // The hover tip would compete with the bubble at the same button; onTipTimeout turns it on
    // again.
    m_deviceSwitch->SetToolTipEnabled(false);
    // Made when first shown.
    if (!m_tip)
        m_tip = new HXToolTip(this);
    // The bubble is reused, so one still on screen is hidden before its content is exchanged and
    // its position set anew.
    m_tip->hide();
    auto* content = new QWidget(m_tip);
    // Title and name in one row, in the kit's tip text size: a bubble of one line fits between
    // the bar and the page under it, so that it covers neither the side bar's buttons nor the
    // page's title.
    content->setStyleSheet(ReadStyleSheet(kNormalSheet) + "QLabel#ToolTipLabel { font-size: 12px; }");
    auto* layout = new QHBoxLayout(content);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new IconLabel(Qt::AlignLeft, 6, content);
    title->SetIcon(":/Images/Images/Common/Icons/NewDeviceTooltip.svg");
    title->SetIconAlignment(Qt::AlignVCenter);
    title->SetText(tr("New Device Connected"));
    title->SetObjectName("ToolTipLabel");
    auto* name = new QLabel("- " + deviceName, content);
    name->setObjectName("ToolTipLabel");
    layout->addWidget(title);
    layout->addWidget(name);
    m_tip->SetWidget(content);
    // The arrow's tip on the button's lower edge (the kit leaves a gap of 4 px).
    m_tip->ShowAt(m_deviceSwitch, HXToolTip::Below, 0, -4);
    m_tipTimer->start(m_tipDurationMs);
}

void QTitleBar::setMaximizedState(bool maximized)
{
    // Written as text to match the quoted values in kFormSheet.
    m_form->maximizeButton->setProperty("max", maximized ? "true" : "false");
    // Qt does not evaluate property selectors again when a property changes; unpolish and polish
    // force it, and without them the old picture would stay.
    m_form->maximizeButton->style()->unpolish(m_form->maximizeButton);
    m_form->maximizeButton->style()->polish(m_form->maximizeButton);
}

void QTitleBar::showMessageRedDot()
{
    m_message->SetShowNotifyDot(true);
}

// Safe to repeat for each language change. The user button's text is not set here, so a text given
// through setButtonText survives.
void QTitleBar::RetranslateUi()
{
    m_form->retranslateUi(this);
    m_message->SetToolTip(tr("Messages"), -1, true);
    m_deviceSwitch->SetToolTip(tr("Device Switch"), -1, true);
    m_setting->SetToolTip(tr("Settings"), -1, true);
    m_help->SetToolTip(tr("Help"), -1, true);
    m_miniMode->SetToolTip(tr("Switch to mini mode"), -1, true);
    setButtonText(btnCtrl_login, tr("Log In"));
}

void QTitleBar::changeEvent(QEvent* event)
{
    // Qt delivers this event after a translator is installed or removed, so
    // LanguageSwitcher::install leads here without a direct call.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}
