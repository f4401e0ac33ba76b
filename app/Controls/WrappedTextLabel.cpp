/*
 * Takes over layout and painting from QLabel for long plain wrapped texts, keeping the results
 * between calls. heightForWidth and sizeHint go through TextHeight, which remembers a height for
 * each width asked, while LayOut keeps a single QTextLayout for the latest width. Follow runs
 * before either cache is read and empties both once the text or font differs. Each override asks
 * LaysOutItself first and otherwise defers to QLabel.
 */
#include "Controls/WrappedTextLabel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextOption>

#include <algorithm>
#include <cmath>

WrappedTextLabel::WrappedTextLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

WrappedTextLabel::~WrappedTextLabel() = default;

namespace {
// Shorter texts are laid out by QLabel itself.
constexpr int kOwnLayoutChars = 1000;
}

bool WrappedTextLabel::LaysOutItself() const
{
    // A label showing a pixmap, rich text or unwrapped text stays with QLabel whatever its length;
    // 999 characters do too, 1000 do not.
    return text().size() >= kOwnLayoutChars && textFormat() == Qt::PlainText && wordWrap() &&
           pixmap(Qt::ReturnByValue).isNull();
}

// What QLabel keeps around a text: the contents margins, its margin on each side, and an indent
// (with a frame, one that QLabel reckons differently for the size and for the paint).
QMargins WrappedTextLabel::Extra(bool forPaint) const
{
    QMargins extra = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth() != 0) {
        const int x = fontMetrics().horizontalAdvance(QLatin1Char('x'));
        // With an x 8 px wide and a margin of 1, painting indents by 3 and sizing by 6.
        indent = forPaint ? x / 2 - margin() : x - 2 * margin();
    }
    if (indent <= 0)
        return extra;
    // Resolves the alignment for right-to-left layouts, so the indent lands on the side the text
    // is really aligned to.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (forPaint) {
        extra += QMargins(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                          align & Qt::AlignRight ? indent : 0, align & Qt::AlignBottom ? indent : 0);
    } else {
        // Only the sums count for a size.
        extra += QMargins(0, 0, align & (Qt::AlignLeft | Qt::AlignRight) ? indent : 0,
                          align & (Qt::AlignTop | Qt::AlignBottom) ? indent : 0);
    }
    return extra;
}

void WrappedTextLabel::Follow() const
{
    if (font() == m_laidFont && text() == m_laidText)
        return;
    m_laidText = text();
    m_laidFont = font();
    m_layout.reset();
    // Widths are clamped to 0 or more, so -1 cannot match the next one asked for.
    m_laidWidth = -1;
    m_heights.clear();
}

const QTextLayout& WrappedTextLabel::LayOut(int textWidth) const
{
    textWidth = std::max(0, textWidth);
    Follow();
    if (m_layout && textWidth == m_laidWidth)
        return *m_layout;
    m_laidWidth = textWidth;
    QString prepared = m_laidText;
    // QTextLayout handles a single paragraph and breaks at a line separator, not at a newline.
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout = std::make_unique<QTextLayout>(prepared, m_laidFont);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    // Lines on whole pixels with the font's leading between them, as QLabel's text drawing
    // places them.
    const qreal leading = QFontMetricsF(m_laidFont).leading();
    qreal height = -leading;
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout->endLayout();
    m_heights.insert(textWidth, int(std::ceil(std::max<qreal>(0, height))));
    return *m_layout;
}

int WrappedTextLabel::TextHeight(int textWidth) const
{
    textWidth = std::max(0, textWidth);
    Follow();
    // A known height is returned without disturbing the layout kept for painting at another width.
    const auto known = m_heights.constFind(textWidth);
    if (known != m_heights.constEnd())
        return known.value();
    LayOut(textWidth);
    return m_heights.value(textWidth);
}

int WrappedTextLabel::heightForWidth(int width) const
{
    if (!LaysOutItself())
        return QLabel::heightForWidth(width);
    const QMargins extra = Extra(false);
    const int height = TextHeight(std::max(width, minimumWidth()) - extra.left() - extra.right());
    return std::max(height + extra.top() + extra.bottom(), minimumHeight());
}

QSize WrappedTextLabel::sizeHint() const
{
    if (!LaysOutItself())
        return QLabel::sizeHint();
    // Lines of about 80 characters, as QLabel hints a long wrapped text.
    const int width = std::min(fontMetrics().averageCharWidth() * 80, maximumWidth());
    return QSize(width, heightForWidth(width)).expandedTo(minimumSize());
}

QSize WrappedTextLabel::minimumSizeHint() const
{
    if (!LaysOutItself())
        return QLabel::minimumSizeHint();
    // The width of one character and the height of one line: any width wraps the text.
    const QMargins extra = Extra(false);
    const QFontMetrics metrics(font());
    return QSize(metrics.averageCharWidth() + extra.left() + extra.right(),
                 metrics.height() + extra.top() + extra.bottom())
        .expandedTo(minimumSize());
}

void WrappedTextLabel::paintEvent(QPaintEvent* event)
{
    if (!LaysOutItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = rect().marginsRemoved(Extra(true));
    const QTextLayout& layout = LayOut(area.width());
    // LayOut stored this height under the same width, and it is there even when the kept layout
    // was returned, since Follow clears both together.
    const int height = m_heights.value(m_laidWidth);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    // Aligned as the label's alignment asks, in whole pixels.
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2.0;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    const QRect exposed = event->rect();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal lineTop = top + line.y();
        // Lines run downwards, so nothing after the first one below the exposed area needs
        // drawing.
        if (lineTop > exposed.bottom() + 1)
            break;
        if (lineTop + line.height() < exposed.top())
            continue;
        // draw() adds the line's own position, so the text's top is passed rather than lineTop.
        line.draw(&painter, QPointF(area.left(), top));
    }
}
