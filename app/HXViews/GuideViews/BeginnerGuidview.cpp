/*
 * Fills a RollStackWidget with BaseGuideView pages and steps through them with two arrow buttons.
 * The stack's current index is the only record of the position; both arrow slots read it, set
 * which buttons are visible for the target page and then switch to that page. The constructor sets
 * up the state of the first page by hand, and resizeEvent places the two buttons that no layout
 * manages.
 */
#include "HXViews/GuideViews/BeginnerGuidview.h"

#include "HXViews/GuideViews/BaseGuideView.h"

#include "Controls/HXButton.h"
#include "Controls/IconPixmap.h"
#include "Controls/RollStackWidget.h"
#include "Controls/StyleSheetFiles.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace {

const char* const kPictureFolder = ":/Images/Images/Dongle6150/Guide/";

// An arrow in a plain holder of its own, so that hiding the arrow keeps the page in place.
QWidget* ArrowHolder(QWidget* parent, HXButton* arrow)
{
    auto* holder = new QWidget(parent);
    holder->setFixedSize(42, 42);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the holder the arrow's parent. The holder's fixed size keeps the column 42
    // px wide when the arrow is hidden.
    layout->addWidget(arrow);
    return holder;
}

} // namespace

BeginnerGuidview::BeginnerGuidview(QWidget* parent) : HXDialogBase(parent, false)
{
    setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));

    // Skip and Confirm are made before the stack, which would therefore cover them; they are
    // raised once everything else exists.
    m_skip = new HXButton(tr("Skip"), this);
    m_skip->setObjectName("SkipButton");
    m_skip->setMinimumSize(70, 32);
    m_confirm = new HXButton(tr("Confirm"), this);
    m_confirm->setObjectName("ConfirmButton");
    m_confirm->setMinimumSize(260, 56);
    m_confirm->hide();

    m_left = new HXButton(this);
    m_left->setObjectName("LeftButton");
    m_right = new HXButton(this);
    m_right->setObjectName("RightButton");
    QWidget* leftHolder = ArrowHolder(this, m_left);
    QWidget* rightHolder = ArrowHolder(this, m_right);

    m_pages = new RollStackWidget(this);
    // The order of these calls is the order of the pages. The arrow slots work from the stack's
    // count, so another page needs only another call here.
    AddPage(tr("Wearing Instructions"), "Page1_WearingInstructions@3x.png",
            tr("Adjust the headband to your preference. Please lower the mic boom all the way down when making a "
               "call. The headset can be worn with the mic boom on either side. When switching from one side to "
               "the other, the mic boom must be lowered all the way down and directed toward your mouth so that "
               "the volume direction and sound channels can be adjusted accordingly."));
    AddPage(tr("Audio/Call Control Instructions"), "Page2_AudioCallControlInstructions@3x.png",
            tr("Note: The button can not be rotated continuously. You rotate the button once, the volume will be "
               "up or down once. If you want to continuously turn up or down the volume, please rotate the hold "
               "the button."));
    AddPage(tr("Mute Instructions"), "Page3_MuteInstructions@3x.png",
            tr("There are three ways to mute your headset: by pressing the mute button, by moving the earpiece "
               "with the mic boom outward for 2 seconds, or by lifting the mic boom. "));
    AddPage(tr("Charging Stand Assemble Instructions"), "Page4_ChargingStandAssembleInstructions@3x.png",
            tr("Slide the upper piece into position to securely assemble the charging stand. "));

    // Nothing lies before the first page; the first step to the right brings this arrow back.
    m_left->hide();
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(9);
    layout->setContentsMargins(24, 28, 24, 24);
    layout->addWidget(leftHolder);
    layout->addWidget(m_pages);
    layout->addWidget(rightHolder);
    setMinimumSize(600, 600);

    connect(m_left, &QAbstractButton::released, this, &BeginnerGuidview::onLeftClicked);
    connect(m_right, &QAbstractButton::released, this, &BeginnerGuidview::onRightClicked);
    connect(m_skip, &QAbstractButton::released, this, &QWidget::close);
    connect(m_confirm, &QAbstractButton::released, this, &QWidget::close);
    // Placed by hand over the layout.
    m_skip->raise();
    m_confirm->raise();
}

void BeginnerGuidview::AddPage(const QString& title, const QString& picture, const QString& detail)
{
    auto* page = new BaseGuideView(m_pages);
    page->SetTitle(title);
    // The same 450 x 249 area on each page keeps the paragraphs from shifting with the pictures'
    // own sizes.
    page->SetContentPixmap(LoadIconPixmap(kPictureFolder + picture, -1, -1), 450, 249, Qt::AlignCenter);
    page->SetDetailText(detail, Qt::AlignLeft);
    m_pages->addWidget(page);
}

void BeginnerGuidview::onRightClicked()
{
    const int last = m_pages->count() - 1;
    const int index = m_pages->currentIndex();
    if (index >= last)
        return;
    const int next = index + 1;
    m_left->show();
    // With four pages last is 3, so the step from index 2 swaps the right arrow and Skip for
    // Confirm.
    if (next == last) {
        m_right->hide();
        m_skip->hide();
        m_confirm->show();
    }
    m_pages->setCurrentWidget(m_pages->widget(next), false);
}

void BeginnerGuidview::onLeftClicked()
{
    const int index = m_pages->currentIndex();
    if (index <= 0)
        return;
    const int previous = index - 1;
    if (previous == 0)
        m_left->hide();
    // Undoes the last page's buttons: going from 3 to 2 brings back the right arrow and Skip. On
    // earlier steps these calls change nothing.
    if (previous < m_pages->count() - 1) {
        m_right->show();
        m_skip->show();
        m_confirm->hide();
    }
    m_pages->setCurrentWidget(m_pages->widget(previous), true);
}

void BeginnerGuidview::resizeEvent(QResizeEvent* event)
{
    // Confirm is centred 32 px above the bottom edge: at 600 x 600 and its minimum of 260 x 56 it
    // lands at 170, 512. It is moved while hidden too, so it is in place when the last page shows
    // it.
    m_confirm->move(width() / 2 - m_confirm->width() / 2, height() - 32 - m_confirm->height());
    // Resized before the move, as the position is counted from the right edge and depends on the
    // width of the translated text.
    m_skip->resize(m_skip->sizeHint());
    m_skip->move(width() - 24 - m_skip->width(), 24);
    HXDialogBase::resizeEvent(event);
}
