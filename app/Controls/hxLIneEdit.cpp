/*
 * Extends a line edit with buttons laid out inside its own frame. Text changes drive the clear
 * button through textChanged, while clicks on the eye arrive through the event filter, flip the
 * eye state and end in applyEchoMode(), which sets picture and echo mode together. The constructor
 * has to create the child widgets before it connects signals or installs filters on them.
 */
#include "Controls/hxLIneEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace {

const char* const kClosedEye = ":/icon/closeEye@3x.png";
const char* const kOpenEye = ":/icon/openEye@3x.png";

const char* const kFieldStyle =
    "QLineEdit{  color: rgb(255, 255, 255);  border-radius: 4px;    background-color: #1b1b1b; }";

// The picture's url is quoted: unquoted, its "@" makes Qt drop the whole rule.
const char* const kClearButtonStyle =
    "#clearBtn{background-color: #333; image: url(\":/icon/clear@3x.png\"); border-style: inset; "
    "border-width: 0px; border-color: rgba(0,0,0,0); border-radius: 12px; color: white; padding: 8px;}"
    "#clearBtn:hover{background-color: #555; image: url(\":/icon/clear@3x.png\"); border-radius: 12px;}"
    "#clearBtn:pressed{background-color: #666; image: url(\":/icon/clear@3x.png\"); border-radius: 12px;}";

} // namespace

hxLIneEdit::hxLIneEdit(QWidget* parent) : QLineEdit(parent)
{
    m_eyeLabel = new QLabel(this);
    m_eyeLabel->setFixedSize(24, 24);
    m_eyeLabel->setScaledContents(true);
    m_eyeLabel->setPixmap(QPixmap(kClosedEye));
    m_eyeLabel->hide();

    setEchoMode(QLineEdit::Normal);
    setObjectName("hxLIneEdit");
    setStyleSheet(kFieldStyle);
    // A QLabel has no clicked signal, so the field watches the label's mouse events itself.
    m_eyeLabel->installEventFilter(this);

    m_clearButton = new QPushButton(this);
    m_clearButton->setFixedSize(24, 24);
    m_clearButton->setObjectName("clearBtn");
    m_clearButton->setStyleSheet(kClearButtonStyle);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(8);
    // The expanding spacer takes all the free width and so pushes the buttons to the right end.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Ignored));
    layout->addWidget(m_clearButton);
    layout->addWidget(m_eyeLabel);
    // Adding the member button to the layout makes it a child of the field, although the field's
    // destructor and not Qt's child cleanup destroys it.
    layout->addWidget(&m_button);
    m_button.hide();

    connect(m_clearButton, &QPushButton::clicked, this, &QLineEdit::clear);
    // textChanged does not fire for the empty text the field starts with, so the button is hidden
    // by hand here.
    m_clearButton->hide();
    // textChanged also fires when code sets the text, so the button follows setText() and clear()
    // as well as typing.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_clearButton->setVisible(!text.isEmpty());
        m_clearButton->raise();
    });
    m_clearButton->installEventFilter(this);
}

// The further button is a member: it leaves the field's children before the field goes.
hxLIneEdit::~hxLIneEdit() = default;

QPushButton* hxLIneEdit::button()
{
    return &m_button;
}

void hxLIneEdit::setPasswordMode(bool passwordMode)
{
    m_passwordMode = passwordMode;
    m_eyeLabel->setVisible(passwordMode);
    if (passwordMode)
        setEchoMode(QLineEdit::Password);
}

void hxLIneEdit::setPasswordVisible(bool visible)
{
    // The state is stored first because applyEchoMode() reads it for both the picture and the echo
    // mode.
    m_eyeOpen = visible;
    applyEchoMode();
}

void hxLIneEdit::applyEchoMode()
{
    m_eyeLabel->setPixmap(QPixmap(m_eyeOpen ? kOpenEye : kClosedEye));
    setEchoMode(m_eyeOpen ? QLineEdit::Normal : QLineEdit::Password);
}

void hxLIneEdit::setClearButtonVisible(bool visible)
{
    // Holds until the next text change, which shows or hides the button again by whether the text
    // is empty.
    m_clearButton->setVisible(visible);
}

bool hxLIneEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_eyeLabel) {
        if (event->type() == QEvent::MouseButtonRelease)
            setPasswordVisible(!m_eyeOpen);
        // Returning false lets the label still receive the event.
        return false;
    }
    if (watched == m_clearButton) {
        // The cursor is set on the field. The button has no cursor of its own and so shows its
        // parent's.
        if (event->type() == QEvent::Enter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
        return false;
    }
    return QLineEdit::eventFilter(watched, event);
}
