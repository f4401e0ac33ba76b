/*
 * Stacks three labels in rows without margins and leaves them empty until the setters fill them.
 * The picture label gets a fixed size from SetContentPixmap, while the detail label may expand
 * into the space that remains. The setters don't depend on each other, so they can be called in
 * any order and again later.
 */
#include "HXViews/GuideViews/BaseGuideView.h"

#include "HXViews/GuideViews/GuideText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

BaseGuideView::BaseGuideView(QWidget* parent) : HXWidgetBase(parent)
{
    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 20, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_title);

    m_content = new QLabel(this);
    m_content->setObjectName("ContentLabel");
    m_content->setWordWrap(true);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* contentRow = new QHBoxLayout;
    contentRow->setContentsMargins(0, 0, 0, 0);
    contentRow->addWidget(m_content);

    m_detail = new QLabel(this);
    m_detail->setObjectName("DetailLabel");
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_detail->setOpenExternalLinks(true);
    m_detail->setTextFormat(Qt::RichText);
    m_detail->setMinimumSize(0, 0);
    auto* detailRow = new QHBoxLayout;
    detailRow->setContentsMargins(0, 0, 0, 0);
    detailRow->setSpacing(0);
    detailRow->addWidget(m_detail);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titleRow);
    layout->addSpacing(24);
    layout->addLayout(contentRow);
    layout->addSpacing(16);
    layout->addLayout(detailRow);
    setMinimumSize(340, 100);
}

void BaseGuideView::SetTitle(const QString& title)
{
    m_title->setText(title);
}

void BaseGuideView::SetContentPixmap(const QPixmap& pixmap, int width, int height, Qt::Alignment alignment)
{
    m_content->setAlignment(alignment);
    m_content->setScaledContents(true);
    // One negative value is enough to drop both: -1 x 249 gives the picture's own size. Otherwise
    // the picture is stretched to exactly the given size, whatever its proportions.
    m_content->setFixedSize(width < 0 || height < 0 ? pixmap.size() : QSize(width, height));
    m_content->setPixmap(pixmap);
}

void BaseGuideView::SetDetailText(const QString& text, Qt::Alignment alignment)
{
    // Visibility is decided on the raw text: GuideTextHtml turns an empty string into one block
    // with a no-break space, which would still take up a 24 px line.
    m_detail->setVisible(!text.isEmpty());
    m_detail->setAlignment(alignment);
    m_detail->setText(GuideTextHtml(text));
}
