#include "HXViews/MessageViews/HXMessageItemView.h"

#include "HXViews/MessageViews/MessageClock.h"
#include "HXViews/MessageViews/MessagePictureCache.h"

#include "Controls/HXButton.h"
#include "Controls/IconLabel.h"

#include <HXLogger/HXLogger.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QTextLayout>
#include <QThreadPool>
#include <QtConcurrentRun>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRadius = 8;
constexpr int kMargin = 16;
constexpr int kThumbnailSide = 40;
constexpr int kThumbnailIndent = 48;
constexpr int kTitleMaxWidth = 520;
// A shown line holds fewer characters than this, so a text's first lines lie in its first
// lines x kLineCharsBound characters.
constexpr int kLineCharsBound = 400;
// Most shown lines hold fewer: the first try lays out this many characters a line.
constexpr int kLineCharsFirstTry = 100;
// The shown lines are taken from a start of the text only when they end this far inside it.
constexpr int kLineCutMargin = 64;
// The title shows on one line, elided by its label.
constexpr int kTitleShownChars = 300;

// The picture's size at the row's width, from the file's header.
QSize ScaledSize(const QString& path, int width)
{
    if (path.isEmpty() || width <= 0)
        return QSize();
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0)
        return QSize();
    return QSize(width, qMax(1, int(qint64(size.height()) * width / size.width())));
}

} // namespace

HXMessageItemView::HXMessageItemView(const UserMessageItemEx& entry, QWidget* parent)
    : HXWidgetBase(parent), m_entry(entry)
{
    setFixedWidth(kRowWidth);
    const UserMessageItemContent& content = m_entry.MessageItem.content;
    m_link = content.link.url.web;
    m_picturePath = content.img.url;
    m_thumbnailPath = content.thumbnail.url;

    m_time = new QLabel(this);
    m_time->setObjectName("TimeLabel");
    m_time->setAlignment(Qt::AlignCenter);
    m_content = new HXButton(this);
    m_content->setObjectName("ContentWidget");
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_time);
    layout->addSpacing(8);
    layout->addWidget(m_content);

    m_kind = LayoutKindOf(content.msg_type);
    BuildContent();
    connect(m_content, &HXButton::clicked, this, &HXMessageItemView::OpenLink);

    m_time->setText(TimeText(m_entry.MessageItem.created_at));
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimeRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &HXMessageItemView::RefreshTime);
    m_timer->start();
}

MessageLayoutKind HXMessageItemView::LayoutKindOf(const QString& msgType)
{
    if (msgType == QLatin1String("2"))
        return MessageLayoutKind::Picture;
    if (msgType == QLatin1String("1"))
        return MessageLayoutKind::Text;
    if (msgType == QLatin1String("3"))
        return MessageLayoutKind::PictureText;
    if (msgType == QLatin1String("4"))
        return MessageLayoutKind::Thumbnail;
    return MessageLayoutKind::None;
}

void HXMessageItemView::BuildContent()
{
    const UserMessageItemContent& content = m_entry.MessageItem.content;
    m_picture = new QLabel(m_content);
    m_picture->hide();
    m_picture->installEventFilter(this);
    m_title = new IconLabel(Qt::AlignLeft, 8, m_content);
    m_title->setMaximumWidth(kTitleMaxWidth);
    m_title->SetIconSize(QSize(kThumbnailSide, kThumbnailSide));
    m_title->SetObjectName("Thumbnail");
    m_title->TextPart()->setTextFormat(Qt::PlainText);
    m_title->hide();
    m_text = new QLabel(m_content);
    m_text->setTextFormat(Qt::PlainText);
    // The row breaks the text into its lines itself (ShownText): the list's layout passes then
    // take the label's cached size instead of laying out every row's text again.
    m_text->setWordWrap(false);
    m_text->hide();

    m_textRow = new QHBoxLayout;
    m_textRow->setContentsMargins(0, 0, 0, 0);
    m_textRow->addWidget(m_text);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    m_title->SetText(content.title.left(kTitleShownChars));
    m_title->IconPart()->setScaledContents(true);
    m_title->IconPart()->installEventFilter(this);
    if (m_link.size() <= 2)
        m_content->setCursor(Qt::ArrowCursor);

    switch (m_kind) {
    case MessageLayoutKind::Picture:
        m_picture->show();
        layout->addWidget(m_picture);
        // No text row: nothing would own it.
        delete m_textRow;
        m_textRow = nullptr;
        break;
    case MessageLayoutKind::Text:
        m_textRow->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        m_text->show();
        layout->addLayout(m_textRow);
        break;
    case MessageLayoutKind::PictureText:
        m_textRow->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        m_picture->show();
        m_text->show();
        layout->addWidget(m_picture);
        layout->addLayout(m_textRow);
        break;
    case MessageLayoutKind::Thumbnail:
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        m_textRow->setContentsMargins(kThumbnailIndent, 0, 0, 0);
        layout->setSpacing(8);
        m_title->show();
        m_text->show();
        layout->addWidget(m_title);
        layout->addLayout(m_textRow);
        break;
    case MessageLayoutKind::None:
        delete m_textRow;
        m_textRow = nullptr;
        break;
    }
    // Until the list gives the row its width: the text at the row's own width.
    if (m_textRow)
        FitText(kRowWidth - layout->contentsMargins().left() - layout->contentsMargins().right() -
                m_textRow->contentsMargins().left() - m_textRow->contentsMargins().right());
    if (m_kind == MessageLayoutKind::Thumbnail && !m_thumbnailPath.isEmpty())
        ScalePicture();
}

void HXMessageItemView::FitText(int textWidth)
{
    if (textWidth == m_textWidth)
        return;
    m_textWidth = textWidth;
    m_text->ensurePolished();
    m_text->setText(ShownText(m_entry.MessageItem.content.content, m_text->font(), textWidth, kTextMaxLines));
}

void HXMessageItemView::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    if (width() == m_scaledForWidth)
        return;
    m_scaledForWidth = width();
    if (m_kind == MessageLayoutKind::Picture || m_kind == MessageLayoutKind::PictureText)
        ScalePicture();
    // A wrapped text gets the height it needs at the row's width.
    if (m_textRow && m_text->isVisibleTo(this)) {
        const QMargins outer = m_content->layout()->contentsMargins();
        const QMargins inner = m_textRow->contentsMargins();
        const int textWidth = width() - outer.left() - outer.right() - inner.left() - inner.right();
        // The style sheet may have changed the font since the row was made.
        m_textWidth = -1;
        FitText(textWidth);
        m_text->setFixedHeight(m_text->sizeHint().height());
    }
}

void HXMessageItemView::ScalePicture()
{
    const bool picture = m_kind == MessageLayoutKind::Picture || m_kind == MessageLayoutKind::PictureText;
    const bool thumbnail = m_kind == MessageLayoutKind::Thumbnail;
    if (!picture && !thumbnail)
        return;
    m_pictureWidth = width();
    m_pictureRequested = false;
    if (picture) {
        const QSize size = ScaledSize(m_picturePath, m_pictureWidth);
        m_picture->clear();
        m_picture->setScaledContents(true);
        m_picture->setFixedSize(size.isValid() ? size : QSize(0, 0));
        if (!size.isValid())
            return;
    }
    if (m_pictureSeen)
        RequestPictures();
}

bool HXMessageItemView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == m_picture || watched == m_title->IconPart())) {
        m_pictureSeen = true;
        if (!m_pictureRequested && m_pictureWidth >= 0)
            RequestPictures();
    }
    return HXWidgetBase::eventFilter(watched, event);
}

void HXMessageItemView::RequestPictures()
{
    m_pictureRequested = true;
    const bool picture = m_kind == MessageLayoutKind::Picture || m_kind == MessageLayoutKind::PictureText;
    const bool thumbnail = m_kind == MessageLayoutKind::Thumbnail;
    const int rowWidth = m_pictureWidth;
    const QString picturePath = picture ? m_picturePath : QString();
    const QString thumbnailPath = thumbnail ? m_thumbnailPath : QString();
    const int bottom = m_kind == MessageLayoutKind::Picture ? kRadius : 0;
    const QPointer<HXMessageItemView> row(this);
    QtConcurrent::run(QThreadPool::globalInstance(), [row, rowWidth, picturePath, thumbnailPath, bottom] {
        QImage scaled;
        if (!picturePath.isEmpty()) {
            const QImage image = MessagePictureCache::LoadChecked(picturePath);
            if (!image.isNull())
                scaled = RoundImageCorners(image.scaledToWidth(rowWidth, Qt::SmoothTransformation), kRadius,
                                           kRadius, bottom, bottom);
        }
        QImage small;
        if (!thumbnailPath.isEmpty()) {
            const QImage image = MessagePictureCache::LoadChecked(thumbnailPath);
            if (!image.isNull())
                small = image.scaled(kThumbnailSide * 2, kThumbnailSide * 2, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [row, rowWidth, scaled, small] {
                if (row)
                    row->ShowPictures(rowWidth, scaled, small);
            },
            Qt::QueuedConnection);
    });
}

void HXMessageItemView::ShowPictures(int rowWidth, const QImage& picture, const QImage& thumbnail)
{
    // A later width has its own scaling on the way.
    if (rowWidth != m_pictureWidth && m_kind != MessageLayoutKind::Thumbnail)
        return;
    if (m_kind == MessageLayoutKind::Thumbnail) {
        if (!thumbnail.isNull())
            m_title->IconPart()->setPixmap(QPixmap::fromImage(thumbnail));
    } else if (picture.isNull()) {
        m_picture->clear();
        m_picture->setFixedSize(0, 0);
    } else {
        m_picture->setPixmap(QPixmap::fromImage(picture));
        m_picture->setFixedSize(picture.size());
    }
    emit PicturesShown();
}

void HXMessageItemView::OpenLink()
{
    if (m_link.isEmpty())
        return;
    const QUrl url(m_link, QUrl::TolerantMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    const auto logger = HXLog::CreateLogger("HXMessageView");
    HXLOG_WARN(logger, "消息{0}的链接不是 https 地址，未打开（scheme \"{1}\"）", m_entry.MessageId,
               url.scheme().toStdString());
}

void HXMessageItemView::RefreshTime()
{
    m_time->setText(TimeText(m_entry.MessageItem.created_at));
    if (MessageClock::HasExpired(m_entry.MessageItem.end_time))
        hide();
}

void HXMessageItemView::RetranslateUi()
{
    m_time->setText(TimeText(m_entry.MessageItem.created_at));
}

QString HXMessageItemView::TimeText(qint64 createdAt)
{
    const qint64 seconds = MessageClock::NowSeconds() - createdAt;
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    if (minutes < 5)
        return tr("Just Now");
    if (minutes < 60)
        return tr("%1 mins Ago").arg(minutes);
    if (hours >= 24)
        return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(createdAt).toLocalTime().date(),
                                          QLocale::ShortFormat);
    if (hours == 1)
        return tr("%1 hour ago").arg(1);
    return tr("%1 hours ago").arg(hours);
}

QImage HXMessageItemView::BuildCornerMask(const QSize& size, int topLeft, int topRight, int bottomLeft,
                                          int bottomRight)
{
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    const int w = size.width();
    const int h = size.height();
    const int halfW = w / 2;
    const int halfH = h / 2;
    const QRectF whole(0, 0, w, h);
    const struct {
        QRectF quarter;
        int radius;
    } corners[] = {
        {QRectF(0, 0, halfW, halfH), topLeft},
        {QRectF(w - halfW, 0, halfW, halfH), topRight},
        {QRectF(0, h - halfH, halfW, halfH), bottomLeft},
        {QRectF(w - halfW, h - halfH, halfW, halfH), bottomRight},
    };
    QPainterPath area;
    for (const auto& corner : corners) {
        QPainterPath quarter;
        quarter.addRect(corner.quarter);
        QPainterPath rounded;
        rounded.addRoundedRect(whole, corner.radius, corner.radius);
        area = area.united(quarter.subtracted(rounded));
    }
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(area, Qt::black);
    return mask;
}

namespace {

struct TextLines {
    QStringList lines;
    int end = 0;           // where the last kept line ends
    int nextStart = -1;    // where the line after the kept ones starts; -1 when there is none
};

// The first maxLines lines of the text's first chars characters at that width.
TextLines LayOutStart(const QString& text, int chars, const QFont& font, int width, int maxLines)
{
    const QString head = text.left(chars);
    QString prepared = head;
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(prepared, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    TextLines result;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (result.lines.size() == maxLines) {
            result.nextStart = line.textStart();
            break;
        }
        QString shown = head.mid(line.textStart(), line.textLength());
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        result.lines << shown;
        result.end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return result;
}

} // namespace

QString HXMessageItemView::ShownText(const QString& text, const QFont& font, int width, int maxLines)
{
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return QString();
    // A start of the text is laid out, four times longer each time, until the shown lines end
    // well inside it (the line breaks and the shaping near its cut can differ from the whole
    // text's) or it is the whole bounded start.
    const int bound = std::min(int(text.size()), maxLines * kLineCharsBound);
    TextLines laid;
    for (int chars = std::min(bound, maxLines * kLineCharsFirstTry);; chars = std::min(bound, chars * 4)) {
        laid = LayOutStart(text, chars, font, width, maxLines);
        if (chars >= bound || (laid.nextStart >= 0 && laid.nextStart + kLineCutMargin <= chars))
            break;
    }
    QStringList lines = laid.lines;
    if (laid.nextStart < 0 && laid.end >= text.size())
        return lines.join(QLatin1Char('\n'));
    const QFontMetrics metrics(font);
    const QString ellipsis(QChar(0x2026));
    QString last = lines.isEmpty() ? QString() : lines.takeLast();
    while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width)
        last.chop(1);
    lines << last + ellipsis;
    return lines.join(QLatin1Char('\n'));
}

QImage HXMessageItemView::RoundImageCorners(const QImage& image, int topLeft, int topRight, int bottomLeft,
                                            int bottomRight)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Rows mostly share one picture width: each thread keeps its last mask.
    thread_local struct {
        QSize size;
        int radii[4] = {-1, -1, -1, -1};
        QImage mask;
    } last;
    const int radii[4] = {topLeft, topRight, bottomLeft, bottomRight};
    if (last.size != image.size() || !std::equal(radii, radii + 4, last.radii)) {
        last.mask = BuildCornerMask(image.size(), topLeft, topRight, bottomLeft, bottomRight);
        last.size = image.size();
        std::copy(radii, radii + 4, last.radii);
    }
    painter.drawImage(0, 0, last.mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOut);
    painter.drawImage(0, 0, image);
    painter.end();
    return result;
}

QPixmap HXMessageItemView::RoundPixmapCorners(const QPixmap& pixmap, int topLeft, int topRight, int bottomLeft,
                                              int bottomRight)
{
    return QPixmap::fromImage(RoundImageCorners(pixmap.toImage(), topLeft, topRight, bottomLeft, bottomRight));
}
