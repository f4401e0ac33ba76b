/*
 * Lays out an icon label and a text label in one row and loads each icon at twice its natural
 * size. SetIcon uses the size stored by SetIconSize, or the picture's own size if none is stored,
 * so the two can be called in either order.
 */
#include "Controls/IconLabel.h"

#include "Controls/IconPixmap.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>

namespace {
constexpr double kIconScale = 2.0;
}

IconLabel::IconLabel(QWidget* parent) : IconLabel(Qt::AlignLeft, 4, parent) {}

IconLabel::IconLabel(Qt::Alignment alignment, int spacing, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignVCenter);
    m_textLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_layout = new QHBoxLayout;
    m_layout->setSpacing(0);
    // Equal springs on both sides share the spare width and hold the pair in the middle.
    const bool centred = alignment.testFlag(Qt::AlignHCenter);
    if (centred)
        m_layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layout->addWidget(m_iconLabel);
    m_layout->addSpacing(spacing);
    m_layout->addWidget(m_textLabel);
    if (centred)
        m_layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);
}

void IconLabel::SetIcon(const QString& path)
{
    // A 16 x 16 icon is loaded at 32 x 32 and, with no size set, shown in a 16 x 16 label. A
    // bitmap whose size the reader cannot tell gives -1 x -1; doubled, that stays negative, and
    // LoadIconPixmap then keeps the bitmap's own size.
    const QSize natural = path.contains(QLatin1String(".svg")) ? SvgDefaultSize(path)
                                                               : QImageReader(path).size();
    const QPixmap pixmap = LoadIconPixmap(path, int(natural.width() * kIconScale),
                                          int(natural.height() * kIconScale));
    if (m_iconSize.width() < 1 || m_iconSize.height() < 1)
        m_iconLabel->setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
    else
        m_iconLabel->setFixedSize(m_iconSize);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->setAlignment(Qt::AlignCenter);
}

void IconLabel::SetText(const QString& text)
{
    m_textLabel->setText(text);
}

QString IconLabel::Text() const
{
    return m_textLabel->text();
}

void IconLabel::SetIconSize(const QSize& size)
{
    m_iconSize = size;
    // An incomplete size is only stored: the label keeps its present size until the next SetIcon.
    if (size.width() > 0 && size.height() > 0)
        m_iconLabel->setFixedSize(size);
}

void IconLabel::SetContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void IconLabel::SetIconAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(m_iconLabel, alignment);
}

void IconLabel::SetObjectName(const QString& name)
{
    // Both get the same name, so a style-sheet rule by that name matches both.
    m_textLabel->setObjectName(name);
    setObjectName(name);
}

void IconLabel::SetWordWrap(bool wordWrap)
{
    m_textLabel->setWordWrap(wordWrap);
}
