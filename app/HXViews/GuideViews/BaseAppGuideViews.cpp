/*
 * Shows one page of a list at a time, with a counter, a text and buttons, over a nine-patch
 * background. The buttons change m_currentPage, which counts from 1, refresh the labels and then
 * report through pageUpdate; what follows the last page or a close is left to the listener. The
 * layout fixes the widget to its content's size, so a longer text resizes it, and resizeEvent then
 * has the background drawn for the new size. The background image is held by pointer and must
 * outlive its use here.
 */
#include "HXViews/GuideViews/BaseAppGuideViews.h"

#include "Controls/HXButton.h"
#include "Controls/NinePatch.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char* const kPageSheet =
    "background: transparent; color: #EAEAEA; font-size: 12px; font-weight: 400; line-height: 17px;";
const char* const kCloseSheet =
    "QPushButton { background: transparent; border: none; padding: 0px; border-radius: 4px;"
    " image: url(:/icon/close-normal.png); }"
    "QPushButton:hover { background: #4AA9FF; }"
    "QPushButton:pressed { background: #69B8FF; }";
const char* const kGuideSheet =
    "background: transparent; color: #FFFFFF; font-size: 14px; font-weight: 400; line-height: 20px;";
const char* const kPreviousSheet =
    "QPushButton { color: #FFFFFF; background: transparent; border: 1px solid #FFFFFF; border-radius: 4px;"
    " padding: 0px; font-size: 14px; }"
    "QPushButton:hover { background: #4AA9FF; }"
    "QPushButton:pressed { background: #69B8FF; }";
const char* const kNextSheet =
    "QPushButton { color: #128FFF; background: #FFFFFF; border: 1px solid #FFFFFF; border-radius: 4px;"
    " padding: 0px; font-size: 14px; }"
    "QPushButton:hover { background: #EAEAEA; }"
    "QPushButton:pressed { background: #BABABA; }";

// The bubble's nine-patch, drawn at three times the bubble's size for smooth edges and scaled
// down to the label when painted, as a label with scaled contents would; only the scaled copy is
// kept, the large one is made again when the size changes.
class BubbleBackground : public QLabel {
public:
    using QLabel::QLabel;

    // Only the pointer is kept, and nothing is drawn until the next paint. Dropping m_scaled is
    // what makes a new picture appear when the size has not changed, since paintEvent otherwise
    // compares sizes alone.
    void SetNinePatch(const QImage* image, const QSize& size)
    {
        m_image = image;
        m_drawnSize = size * 3;
        m_scaled = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!m_image)
            return;
        const qreal ratio = devicePixelRatioF();
        const QRect contents = contentsRect();
        // Device pixels: a 300 x 160 label at ratio 1.5 needs 450 x 240, scaled down from a
        // nine-patch drawn at 900 x 480. A change of the screen's ratio changes this size and so
        // renews the copy.
        const QSize pixels = contents.size() * ratio;
        if (m_scaled.isNull() || m_scaled.size() != pixels) {
            const QPixmap drawn = NinePatchPixmap(*m_image, m_drawnSize.width(), m_drawnSize.height());
            if (drawn.isNull())
                return;
            m_scaled = QPixmap::fromImage(drawn.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // Without the ratio the 450 px copy would count as 450 logical pixels and be too large
            // for the 300 px label.
            m_scaled.setDevicePixelRatio(ratio);
        }
        QPainter painter(this);
        style()->drawItemPixmap(&painter, contents, QStyle::visualAlignment(layoutDirection(), alignment()), m_scaled);
    }

private:
    const QImage* m_image = nullptr;
    QSize m_drawnSize;
    QPixmap m_scaled;
};

} // namespace

BaseAppGuideViews::BaseAppGuideViews(QWidget* parent, const GuidePageList& pages)
    : HXWidgetBase(parent), m_pages(pages)
{
    setObjectName("BaseAppGuideViewsWidget");
    // Created first, so it lies beneath the labels and buttons made after it. It is not in the
    // layout; resizeEvent gives it its geometry.
    m_backgroundLabel = new BubbleBackground(this);
    m_backgroundLabel->setStyleSheet("border:0px;background:#00000000;");

    m_vBoxLayout = new QVBoxLayout(this);
    m_vBoxLayout->setObjectName("m_vBoxLayout");
    // Makes the widget follow the layout's size hint, so its size cannot be set from outside. With
    // margins of 16 on both sides the text's minimum of 268 makes it at least 300 wide.
    m_vBoxLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_vBoxLayout->setContentsMargins(16, 16, 16, 8);
    m_vBoxLayout->setDirection(QBoxLayout::TopToBottom);
    m_vBoxLayout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setObjectName("horizontalLayout");
    m_labelPage = new QLabel(this);
    m_labelPage->setObjectName("labelPage");
    m_labelPage->setMaximumSize(21, 16);
    m_labelPage->setStyleSheet(kPageSheet);
    m_btnClose = new HXButton(this);
    m_btnClose->setObjectName("btnClose");
    m_btnClose->setFixedSize(24, 24);
    m_btnClose->setStyleSheet(kCloseSheet);
    header->addWidget(m_labelPage);
    header->addStretch();
    header->addWidget(m_btnClose);
    m_vBoxLayout->addLayout(header);

    m_labelGuide = new QLabel(this);
    m_labelGuide->setObjectName("labelGuide");
    m_labelGuide->setStyleSheet(kGuideSheet);
    m_labelGuide->setWordWrap(true);
    m_labelGuide->setMinimumWidth(268);
    m_labelGuide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The list can be empty, as it is when AppGuideViews creates the bubble.
    if (!m_pages.isEmpty())
        m_labelGuide->setText(m_pages.first().second);
    m_vBoxLayout->addWidget(m_labelGuide);
    m_vBoxLayout->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName("horizontalLayout_2");
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(18);
    m_btnPrevious = new HXButton(this);
    m_btnPrevious->setObjectName("btnPrevious");
    m_btnPrevious->setFixedSize(88, 32);
    m_btnPrevious->setStyleSheet(kPreviousSheet);
    // Hidden explicitly, so that showing the bubble does not show it on the first page.
    m_btnPrevious->hide();
    m_btnNext = new HXButton(this);
    m_btnNext->setObjectName("btnNext");
    m_btnNext->setFixedSize(66, 32);
    m_btnNext->setStyleSheet(kNextSheet);
    buttons->addStretch();
    buttons->addWidget(m_btnPrevious);
    buttons->addWidget(m_btnNext);
    m_vBoxLayout->addLayout(buttons);

    connect(m_btnNext, &QAbstractButton::clicked, this, &BaseAppGuideViews::nextBtnClick);
    connect(m_btnPrevious, &QAbstractButton::clicked, this, &BaseAppGuideViews::previousBtnClick);
    connect(m_btnClose, &QAbstractButton::clicked, this, &BaseAppGuideViews::closeBtnClick);
    RetranslateUi();
}

BaseAppGuideViews::~BaseAppGuideViews()
{
    qInfo().noquote() << "delete BaseAppGuideViews";
}

// Keeps the current page number, even where the new list is shorter; callers that want the start
// also call SetCurrentPage(1).
void BaseAppGuideViews::SetPages(const GuidePageList& pages)
{
    m_pages = pages;
    updateContent();
}

void BaseAppGuideViews::SetCurrentPage(int page)
{
    // Asking for the page already shown does nothing unless m_refresh is set, which forces one
    // update and is then cleared. The number is not checked against the list.
    if (page == m_currentPage && !m_refresh)
        return;
    m_currentPage = page;
    updateContent();
    m_refresh = false;
}

// Turns the page number into the type paired with its text: page 1 of the camera list gives 4.
// Outside the list, or with no pages, it gives 0, which none of the tour lists uses.
int BaseAppGuideViews::GetCurrentPageType() const
{
    if (m_currentPage < 1 || m_currentPage > m_pages.size())
        return 0;
    return m_pages.at(m_currentPage - 1).first;
}

void BaseAppGuideViews::SetBackgroundImage(const QImage* image, int left, int top, int right, int bottom)
{
    m_vBoxLayout->setContentsMargins(left, top, right, bottom);
    m_background = image;
    // Drawn at once, because new margins need not change the widget's size; if they do,
    // resizeEvent draws again.
    RenderBackground();
}

void BaseAppGuideViews::updateContent()
{
    qInfo().noquote() << "BaseAppGuideViews::updateContent:" << m_currentPage << m_pages.size();
    // The last page is tested first, so that page 1 of a one-page list says Done and not Next.
    if (IsLastPage()) {
        m_btnNext->setText(tr("Done"));
        if (m_pages.size() > 1)
            m_btnPrevious->show();
    } else if (m_currentPage <= 1) {
        m_btnPrevious->hide();
        m_btnNext->setText(tr("Next"));
    } else {
        m_btnNext->setText(tr("Next"));
        m_btnPrevious->show();
    }
    ShowCounterAndText();
}

void BaseAppGuideViews::ShowCounterAndText()
{
    m_labelPage->setText(QString("%1/%2").arg(m_currentPage).arg(m_pages.size()));
    // A one-page list shows its text whatever the page number. In a longer list, a number outside
    // the range leaves the old text standing while the counter still changes.
    if (m_pages.size() == 1)
        m_labelGuide->setText(m_pages.first().second);
    else if (m_currentPage >= 1 && m_currentPage <= m_pages.size())
        m_labelGuide->setText(m_pages.at(m_currentPage - 1).second);
}

void BaseAppGuideViews::nextBtnClick()
{
    qInfo().noquote() << "next click";
    // On the last page the number stays as it is and isDone is true; the listener decides whether
    // another tour begins. An empty list ends here as well, with type 0.
    if (m_currentPage >= m_pages.size()) {
        emit pageUpdate(GetCurrentPageType(), true);
        return;
    }
    ++m_currentPage;
    if (IsLastPage())
        m_btnNext->setText(tr("Done"));
    m_btnPrevious->show();
    ShowCounterAndText();
    // Sent after the page number has changed, so the type is that of the page now shown.
    emit pageUpdate(GetCurrentPageType(), false);
}

void BaseAppGuideViews::previousBtnClick()
{
    qInfo().noquote() << "previous click";
    // Tested before the number goes down, since only leaving the last page has to turn Done back
    // into Next.
    if (IsLastPage())
        m_btnNext->setText(tr("Next"));
    m_currentPage = qMax(1, m_currentPage - 1);
    if (m_currentPage == 1)
        m_btnPrevious->hide();
    ShowCounterAndText();
    emit pageUpdate(GetCurrentPageType(), false);
}

void BaseAppGuideViews::closeBtnClick()
{
    emit closeClick();
}

// Covers only the buttons; the page texts come already translated and are replaced through
// SetPages.
void BaseAppGuideViews::RetranslateUi()
{
    m_btnNext->setText(IsLastPage() ? tr("Done") : tr("Next"));
    m_btnPrevious->setText(tr("Previous"));
}

void BaseAppGuideViews::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    m_backgroundLabel->setGeometry(rect());
    qInfo().noquote() << "BaseAppGuideViews::resizeEvent" << static_cast<const void*>(m_background);
    RenderBackground();
}

void BaseAppGuideViews::RenderBackground()
{
    if (!m_background)
        return;
    // The cast relies on the constructor having made the label a BubbleBackground; putting a plain
    // QLabel there would break it.
    static_cast<BubbleBackground*>(m_backgroundLabel)->SetNinePatch(m_background, size());
}
