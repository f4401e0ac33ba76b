/*
 * Asks for a rating with five star buttons and reports it through s_submit. Form builds the
 * widgets and keeps pointers to them; the constructor connects them and gives each star its level,
 * 0 to 4, as a property. A star click stores that level in m_score and repaints the row, so the
 * score is zero-based. Both bottom buttons end in CloseAndSubmit, the decline button after
 * replacing the score with kDeclined.
 */
#include "Controls/HXInviteReviewWid.h"

#include "Controls/TipButtonStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Sizes both the star array and the list of star names; a larger value needs more names in
// BuildStars, or the added entries are null.
constexpr int kStars = 5;
// Carries a star's index from the constructor to slot_scoreCli and updateStar, so one slot serves
// the whole row.
const char* const kLevelProperty = "score_level";
const char* const kLookProperty = "Hc";

// The Hc rules come last and weigh the same as the hover and pressed rules, so a filled star keeps
// its picture under the mouse. A star whose Hc is neither "true" nor "false" falls back to the
// first three rules.
const char* const kStarStyle =
    "QPushButton{background-color: transparent; border: 0px inset transparent; color: #fff; padding: 6px;"
    " image: url(:/icon/reviewDe.png);}"
    "QPushButton:hover{image: url(:/icon/reviewHv.png);}"
    "QPushButton:pressed{image: url(:/icon/reviewP.png);}"
    "QPushButton[Hc=\"true\"]{image: url(:/icon/reviewHc.png);}"
    "QPushButton[Hc=\"false\"]{image: url(:/icon/reviewLc.png);}";

const char* const kDeclineStyle =
    "QPushButton{border-radius: 8px; background-color: #222; color: #fff; font-size: 18px;"
    " border: 1px solid #bababa;}"
    "QPushButton:hover{background-color: #50b5e0;}"
    "QPushButton:pressed{background-color: #7dd8fe;}";

QFrame* PlainFrame(QWidget* parent, const char* name, int heightPx)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    frame->setFixedHeight(heightPx);
    return frame;
}

} // namespace

// Holds plain pointers only: the widgets belong to their Qt parents and are deleted with the
// dialog, not with this struct.
struct HXInviteReviewWid::Form {
    QLabel* text = nullptr;
    QPushButton* stars[kStars] = {};
    QPushButton* decline = nullptr;
    QPushButton* submit = nullptr;

    void Build(QDialog* dialog);
    void BuildStars(QWidget* panel, QVBoxLayout* column);
    void BuildButtons(QWidget* panel, QVBoxLayout* column);
};

void HXInviteReviewWid::Form::Build(QDialog* dialog)
{
    dialog->setObjectName("InviteReviewWid");
    dialog->setFixedSize(600, 272);
    dialog->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QVBoxLayout(dialog);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(dialog);
    panel->setObjectName("frameCon");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    // The dialog's sheet has no selector, so its transparent background also reaches the child
    // widgets; the panel needs its own rule to be dark. Naming #frameCon keeps the radius and
    // colour off the panel's children.
    panel->setStyleSheet("#frameCon{border-radius: 12px; background-color: #222;}");
    auto* column = new QVBoxLayout(panel);
    column->setObjectName("verticalLayout_2");
    column->setSpacing(2);
    column->setContentsMargins(2, 40, 2, 30);

    text = new QLabel(panel);
    text->setObjectName("label");
    text->setStyleSheet("color: #fff; font-size: 24px;");
    text->setLineWidth(0);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Expanding));

    BuildStars(panel, column);
    BuildButtons(panel, column);
    outer->addWidget(panel);

    // The button texts can be set only now, since BuildStars and BuildButtons create the widgets
    // that Form points to.
    dialog->setWindowTitle(QCoreApplication::translate("InviteReviewWid", "Form"));
    decline->setText(QCoreApplication::translate("InviteReviewWid", "No,thanks"));
    submit->setText(QCoreApplication::translate("InviteReviewWid", "Submit"));
}

void HXInviteReviewWid::Form::BuildStars(QWidget* panel, QVBoxLayout* column)
{
    static const char* const kStarNames[kStars] = {"btn_o", "btn_t", "btn_thr", "btn_f", "btn_fiv"};
    QFrame* starFrame = PlainFrame(panel, "framePic", 42);
    auto* starRow = new QHBoxLayout(starFrame);
    starRow->setObjectName("horizontalLayout");
    starRow->setSpacing(16);
    starRow->setContentsMargins(0, 0, 0, 0);
    // Equal expanding spacers on both sides centre the stars. Five stars of 40 pixels and four
    // gaps of 16 take 5 * 40 + 4 * 16 = 264 pixels, and the spacers share the rest.
    starRow->addItem(new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (int i = 0; i < kStars; ++i) {
        stars[i] = new QPushButton(starFrame);
        stars[i]->setObjectName(kStarNames[i]);
        stars[i]->setFixedSize(40, 40);
        stars[i]->setStyleSheet(kStarStyle);
        starRow->addWidget(stars[i]);
    }
    starRow->addItem(new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(starFrame);
    column->addItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void HXInviteReviewWid::Form::BuildButtons(QWidget* panel, QVBoxLayout* column)
{
    QFrame* buttonFrame = PlainFrame(panel, "frameBtn", 56);
    auto* buttonRow = new QHBoxLayout(buttonFrame);
    buttonRow->setObjectName("horizontalLayout_3");
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addItem(new QSpacerItem(165, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    decline = new QPushButton(buttonFrame);
    decline->setObjectName("btnNothanks");
    decline->setMinimumWidth(180);
    decline->setMaximumSize(180, 48);
    decline->setStyleSheet(kDeclineStyle);
    buttonRow->addWidget(decline);
    // The row's own spacing is 0, so this fixed spacer alone sets the 16 pixels between the two
    // buttons.
    buttonRow->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    submit = new QPushButton(buttonFrame);
    submit->setObjectName("btnSubmit");
    submit->setFixedSize(180, 48);
    submit->setStyleSheet(TipButtonStyle::Blue());
    buttonRow->addWidget(submit);
    buttonRow->addItem(new QSpacerItem(165, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    column->addWidget(buttonFrame);
}

HXInviteReviewWid::HXInviteReviewWid(QWidget* parent) : framelessWid(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // Lets the area outside the panel's rounded corners show what is behind the window.
    setAttribute(Qt::WA_TranslucentBackground);
    // Replaces the whole set of window flags, including those a base constructor may have set.
    // Changing flags hides a visible widget, so this is done before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    connect(m_form->submit, &QPushButton::clicked, this, &HXInviteReviewWid::CloseAndSubmit);
    connect(m_form->decline, &QPushButton::clicked, this, [this] {
        // Declining uses the same signal as submitting, and only the score tells them apart.
        // kDeclined stays in m_score until resetScore or a star click replaces it.
        m_score = kDeclined;
        CloseAndSubmit();
    });
    for (int i = 0; i < kStars; ++i) {
        connect(m_form->stars[i], &QPushButton::clicked, this, &HXInviteReviewWid::slot_scoreCli);
        m_form->stars[i]->setProperty(kLevelProperty, i);
    }
    // Has to follow the loop: a star without its level property would read as level 0 and be
    // painted as if it were the first.
    resetScore();
}

// Defined here because destroying m_form needs the complete Form, which is declared in this file
// only.
HXInviteReviewWid::~HXInviteReviewWid() = default;

void HXInviteReviewWid::setText(const QString& text)
{
    m_form->text->setText(text);
}

void HXInviteReviewWid::setButtonTexts(const QString& declineText, const QString& submitText)
{
    m_form->decline->setText(declineText);
    m_form->submit->setText(submitText);
    // Both buttons are fitted again, as the new texts may differ in length from the old ones.
    TipButtonStyle::FitToText(m_form->decline);
    TipButtonStyle::FitToText(m_form->submit);
}

// Restores the starting score and repaints the stars to match; submitting without a star click
// then sends kDefaultScore.
void HXInviteReviewWid::resetScore()
{
    m_score = kDefaultScore;
    RefreshStars();
}

void HXInviteReviewWid::slot_scoreCli()
{
    // sender() is null when the slot is called directly and not by a signal; the score then stays
    // as it is.
    QObject* star = sender();
    if (!star)
        return;
    m_score = star->property(kLevelProperty).toInt();
    RefreshStars();
}

// Fills the stars up to and including the score, with one look for scores of 3 and 4 and another
// for lower ones. For a score of 2, levels 0 to 2 get "false" and levels 3 and 4 an empty string;
// for a score of 3, levels 0 to 3 get "true" and level 4 is empty.
void HXInviteReviewWid::updateStar(int score, QPushButton* star)
{
    const int level = star->property(kLevelProperty).toInt();
    if (level > score)
        star->setProperty(kLookProperty, QString());
    else
        star->setProperty(kLookProperty, score >= 3 ? QStringLiteral("true") : QStringLiteral("false"));
    // Style sheet rules that test a property are not evaluated again when it changes; unpolishing
    // and polishing the star makes the new look appear.
    style()->unpolish(star);
    style()->polish(star);
}

void HXInviteReviewWid::RefreshStars()
{
    for (QPushButton* star : m_form->stars)
        updateStar(m_score, star);
}

void HXInviteReviewWid::CloseAndSubmit()
{
    // Closing comes before the signal, so directly connected slots run after the dialog has been
    // asked to close.
    close();
    emit s_submit(m_score);
}
