/*
 * Lays out a frameless, translucent dialog in which title, paragraph and detail rows stack in a
 * vertical layout while the background label stays outside it. SetGuideText passes the paragraph
 * through GuideTextHtml into its label. Each resize event fits the background to the new size and
 * recentres the dialog, so the owner need not place it.
 */
#include "HXViews/GuideViews/BaseFunctionGuideView.h"

#include "HXViews/GuideViews/GuideText.h"

#include "Controls/HXButton.h"
#include "Controls/StyleSheetFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

BaseFunctionGuideView::BaseFunctionGuideView(QWidget* parent) : QDialog(parent)
{
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    // A dialog with a parent stays above that parent by itself; one without has to ask to stay on
    // top.
    if (!parent)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // Its own looks, so that it is drawn the same wherever it is opened.
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/Guide.css"));

    m_background = new QLabel(this);
    m_background->setObjectName("BackgroundLabel");
    // No layout manages this label: it has to lie behind its siblings and gets its size in
    // resizeEvent.
    m_background->lower();

    m_title = new QLabel(this);
    m_title->setObjectName("TitleLabel");
    m_title->setAlignment(Qt::AlignCenter);
    m_close = new HXButton(this);
    m_close->setObjectName("CloseButton");
    m_close->setFixedSize(42, 42);
    connect(m_close, &QAbstractButton::released, this, &QWidget::close);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    // As wide as the close button, so that the title stays centred.
    titleRow->setContentsMargins(42, 0, 0, 0);
    titleRow->addWidget(m_title);
    titleRow->addWidget(m_close);

    m_content = new QLabel(this);
    m_content->setObjectName("ContentLabel");
    m_content->setWordWrap(true);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_content->setTextFormat(Qt::RichText);
    auto* contentRow = new QHBoxLayout;
    contentRow->setContentsMargins(8, 0, 8, 0);
    contentRow->addWidget(m_content);

    m_detail = new QLabel(this);
    m_detail->setObjectName("DetailLabel");
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detail->setOpenExternalLinks(true);
    m_detail->setMinimumSize(0, 0);
    auto* detailRow = new QHBoxLayout;
    detailRow->setContentsMargins(8, 0, 8, 0);
    detailRow->setSpacing(0);
    detailRow->addWidget(m_detail);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addSpacing(24);
    layout->addLayout(contentRow);
    layout->addSpacing(16);
    layout->addLayout(detailRow);
    layout->setContentsMargins(24, 24, 24, 0);

    setMinimumSize(340, 100);
    setMaximumWidth(600);
}

void BaseFunctionGuideView::SetGuideText(const QString& text, Qt::Alignment alignment)
{
    m_content->setAlignment(alignment);
    // GuideTextHtml wraps each line unchanged, so tags in the text act as markup.
    m_content->setText(GuideTextHtml(text));
}

void BaseFunctionGuideView::resizeEvent(QResizeEvent* event)
{
    m_background->resize(size());
    MoveToWindowCentre();
    QDialog::resizeEvent(event);
}

void BaseFunctionGuideView::MoveToWindowCentre()
{
    // The search starts at the parent because the dialog is a window itself. It climbs to a
    // top-level widget, whose geometry is in screen coordinates as move() needs; a nested widget's
    // would be relative to its own parent.
    const QWidget* window = parentWidget();
    while (window && !window->isWindow())
        window = window->parentWidget();
    QRect reference;
    if (window) {
        reference = window->geometry();
    } else {
        const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!shown)
            return;
        reference = shown->geometry();
    }
    // A window at x 100 and 1000 wide puts a 600 wide dialog at 100 + 400 / 2 = 300. A dialog
    // wider than the window gets a negative offset and overhangs both sides.
    move(reference.x() + (reference.width() - width()) / 2, reference.y() + (reference.height() - height()) / 2);
}
