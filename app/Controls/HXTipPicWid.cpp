/*
 * Form builds the dialog top down: the close button's row, the text, the picture and the two
 * answer buttons. The constructor then connects the three buttons to one helper that emits the
 * matching signal and closes the dialog. The picture takes a separate path: setPicture stores its
 * path, and applyPicture turns it into a style sheet at once in a visible dialog or otherwise at
 * the next show event. Form's pointers do not own the widgets, which belong to their Qt parents.
 */
#include "Controls/HXTipPicWid.h"

#include "Controls/TipButtonStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kCloseButtonStyle =
    "QPushButton{border: none; background-color: transparent; padding: 2px; border-radius: 10px;"
    " image: url(:/icon/ic_cancel_normal.svg);}"
    "QPushButton:hover{image: url(:/icon/ic_cancel_hover.svg);}"
    "QPushButton:pressed{image: url(:/icon/ic_cancel_press.svg);}";

// A border-image is stretched over the whole label, so the picture takes the label's size and not
// its own.
QString PictureStyle(const QString& path)
{
    return QStringLiteral("QLabel{       background-color: rgba(255, 255, 255, 0);       border-image: "
                          "url(\"%1\");       }")
        .arg(path);
}

// The fixed height keeps a row's space even when the widget inside it is hidden.
QFrame* PlainFrame(QWidget* parent, const char* name, int heightPx)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedHeight(heightPx);
    return frame;
}

} // namespace

struct HXTipPicWid::Form {
    QPushButton* close = nullptr;
    QLabel* text = nullptr;
    QLabel* picture = nullptr;
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;

    void Build(QDialog* dialog);
    void BuildPicture(QWidget* panel, QVBoxLayout* column);
    void BuildButtons(QWidget* panel, QVBoxLayout* column);
};

void HXTipPicWid::Form::Build(QDialog* dialog)
{
    dialog->setObjectName("HXTipPicWidget");
    dialog->setFixedSize(600, 393);
    // Applies to the children as well; the panel and the buttons then set their own colours. The
    // corners outside the panel's rounded border stay see-through.
    dialog->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QVBoxLayout(dialog);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QWidget(dialog);
    panel->setObjectName("widget");
    panel->setStyleSheet("#widget{border-radius: 12px; background-color: #222;}");
    auto* column = new QVBoxLayout(panel);
    column->setObjectName("verticalLayout");
    // Margins, fixed rows, the text's minimum and the spacers add up to 5 + 42 + 40 + 12 + 150 +
    // 15 + 50 + 32 = 346 px of the dialog's 393. The other 47 px are left for text that wraps and
    // for the expanding spacer.
    column->setContentsMargins(0, 5, 0, 32);
    column->setSpacing(0);

    QFrame* top = PlainFrame(panel, "frameTop", 42);
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 15, 0);
    // Pushes the close button to the right, up to the 15 px margin.
    topRow->addItem(new QSpacerItem(536, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    close = new QPushButton(top);
    close->setObjectName("closeBtn");
    close->setFixedSize(42, 42);
    close->setStyleSheet(kCloseButtonStyle);
    topRow->addWidget(close);
    column->addWidget(top);

    text = new QLabel(panel);
    text->setObjectName("label_text");
    text->setMinimumHeight(40);
    text->setStyleSheet("font-size: 24px; color: #fff;");
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.29);
    text->setFont(font);
    column->addWidget(text);
    column->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Preferred));

    // The column shows its parts in the order they are added, so the picture has to come before
    // the buttons.
    BuildPicture(panel, column);
    BuildButtons(panel, column);

    outer->addWidget(panel);

    // The translation context is "HXTipPicWidget", not the class name; translations are found only
    // under that context.
    text->setText(QCoreApplication::translate("HXTipPicWidget", "Let us Help？"));
    left->setText(QCoreApplication::translate("HXTipPicWidget", "No,thanks"));
    right->setText(QCoreApplication::translate("HXTipPicWidget", "Feedback"));
}

void HXTipPicWid::Form::BuildPicture(QWidget* panel, QVBoxLayout* column)
{
    QFrame* pictureFrame = PlainFrame(panel, "framePic", 150);
    auto* pictureRow = new QHBoxLayout(pictureFrame);
    pictureRow->setSpacing(0);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    picture = new QLabel(pictureFrame);
    picture->setObjectName("label_pic");
    // The frame is 150 px high, so the 141 px label fits in it with a little room above and below.
    picture->setFixedSize(129, 141);
    pictureRow->addWidget(picture, 0, Qt::AlignCenter);
    column->addWidget(pictureFrame);
    column->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void HXTipPicWid::Form::BuildButtons(QWidget* panel, QVBoxLayout* column)
{
    auto* buttons = new QWidget(panel);
    buttons->setObjectName("widBtn");
    buttons->setFixedHeight(50);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(16);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin at the end share the free width equally and so keep the two buttons
    // centred.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left = new QPushButton(buttons);
    left->setObjectName("btn_left");
    // Only the minimum width is set, so a longer text can widen the button, while the height stays
    // at 48 px.
    left->setMinimumSize(180, 48);
    left->setMaximumHeight(48);
    left->setStyleSheet(TipButtonStyle::Outlined(false));
    buttonRow->addWidget(left);
    right = new QPushButton(buttons);
    right->setObjectName("btn_right");
    right->setMinimumSize(180, 48);
    right->setMaximumHeight(48);
    right->setStyleSheet(TipButtonStyle::Blue());
    buttonRow->addWidget(right);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(buttons);
}

HXTipPicWid::HXTipPicWid(QWidget* parent)
    : framelessWid(parent), m_form(std::make_unique<Form>()), m_picture(QStringLiteral(":/icon/feedback@3x.png"))
{
    // The buttons must exist before they are connected below.
    m_form->Build(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Each signal goes out before the dialog closes; a receiver may delete the dialog.
    const auto emitThenClose = [this](void (HXTipPicWid::*signal)()) {
        // The guarded pointer becomes null if a receiver deletes the dialog during the signal, and
        // close() is then skipped.
        const QPointer<HXTipPicWid> self(this);
        emit(this->*signal)();
        if (self)
            close();
    };
    // Each connection holds its own copy of the helper, which as a local variable ends with the
    // constructor.
    connect(m_form->left, &QPushButton::clicked, this, [emitThenClose] { emitThenClose(&HXTipPicWid::s_clickedLBtn); });
    connect(m_form->right, &QPushButton::clicked, this, [emitThenClose] { emitThenClose(&HXTipPicWid::s_clickedRBtn); });
    connect(m_form->close, &QPushButton::clicked, this, [emitThenClose] { emitThenClose(&HXTipPicWid::s_closeBtn); });
}

HXTipPicWid::~HXTipPicWid() = default;

void HXTipPicWid::setText(const QString& text)
{
    m_form->text->setText(text);
}

void HXTipPicWid::setPicture(const QString& path)
{
    // In a hidden dialog the path is only stored, so of several calls before a show just the last
    // one has its picture loaded.
    m_picture = path;
    if (isVisible())
        applyPicture();
}

void HXTipPicWid::applyPicture()
{
    // Setting a style sheet makes Qt parse it and restyle the label, so showing the dialog again
    // with the same path skips that.
    if (m_pictureApplied == m_picture)
        return;
    m_pictureApplied = m_picture;
    m_form->picture->setStyleSheet(PictureStyle(m_picture));
}

void HXTipPicWid::showEvent(QShowEvent* event)
{
    // Done ahead of the base class's handling, so the picture is set before the dialog first
    // paints.
    applyPicture();
    framelessWid::showEvent(event);
}

void HXTipPicWid::setButtonTexts(const QString& leftText, const QString& rightText)
{
    m_form->left->setText(leftText);
    m_form->right->setText(rightText);
    // The width comes from the text, so it is fitted after both texts are set: a 100 px text gives
    // 148 and is held at 180, a 150 px text gives 198.
    TipButtonStyle::FitToText(m_form->left);
    TipButtonStyle::FitToText(m_form->right);
    update();
}

void HXTipPicWid::setCloseButtonVisible(bool visible)
{
    // The row around the button has a fixed height, so the text below does not move up when the
    // button is hidden.
    m_form->close->setVisible(visible);
}
