/*
 * Lays out an icon label and a text label inside a button and works out the button's width from
 * what they hold. Build creates both labels hidden; SetIcon and SetText reveal them when there is
 * something to show. SetIcon loads a pixmap larger than its display size by m_iconScaleDivisor,
 * and FixIconLabelSize divides it back down. Changes to content or margins call updateGeometry so
 * that the parent layout asks sizeHint again.
 */
#include "Controls/HXIconButton.h"

#include "Controls/IconPixmap.h"

#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>

HXIconButton::HXIconButton(QWidget* parent, int spacing) : HXButton(parent), m_spacing(spacing)
{
    Build(false);
}

HXIconButton::HXIconButton(bool textFirst, int spacing, QWidget* parent)
    : HXButton(parent), m_spacing(spacing)
{
    Build(textFirst);
}

void HXIconButton::Build(bool textFirst)
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName("Icon");
    m_iconLabel->setContentsMargins(0, 0, 0, 0);
    // A hidden widget takes no room in the layout, so a button with only one part has no gap for
    // the other.
    m_iconLabel->hide();
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName("Text");
    m_textLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_textLabel->hide();
    m_layout = new QHBoxLayout;
    m_layout->setSpacing(m_spacing);
    if (textFirst) {
        m_layout->addWidget(m_textLabel);
        m_layout->addWidget(m_iconLabel);
    } else {
        m_layout->addWidget(m_iconLabel);
        m_layout->addWidget(m_textLabel);
    }
    m_layout->setAlignment(Qt::AlignHCenter);
    m_layout->setContentsMargins(16, 0, 16, 0);
    setLayout(m_layout);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void HXIconButton::SetIcon(const QString& path)
{
    if (!QFile::exists(path)) {
        if (m_iconLabel) {
            m_layout->setSpacing(0);
            m_iconLabel->setFixedSize(0, 0);
        }
        return;
    }
    // An earlier missing file may have set the spacing to 0, so it is restored before the new icon
    // is laid out.
    m_layout->setSpacing(m_spacing);
    m_iconPath = path;
    // An SVG's size is parsed once per path, not again beside the render.
    const QSize natural = path.contains(QLatin1String(".svg")) ? SvgDefaultSize(path) : QImageReader(path).size();
    // The factor gives spare pixels for sharp drawing: an icon of 24 x 24 is requested at 48 x 48
    // and shown at 24 x 24.
    m_pixmap = LoadIconPixmap(path, int(double(natural.width()) * m_iconScaleDivisor),
                              int(double(natural.height()) * m_iconScaleDivisor));
    m_iconLabel->setVisible(!m_pixmap.isNull());
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(m_pixmap);
    FixIconLabelSize();
    updateGeometry();
}

void HXIconButton::FixIconLabelSize()
{
    if (m_pixmap.isNull())
        return;
    // The margins lie inside the label's fixed size, so they are added to keep the picture from
    // shrinking. A 48-pixel-wide pixmap with left and right margins of 4 gives 48 / 2 + 4 + 4 =
    // 32.
    const QMargins margins = m_iconLabel->contentsMargins();
    m_iconLabel->setFixedSize(m_pixmap.width() / m_iconScaleDivisor + margins.left() + margins.right(),
                              m_pixmap.height() / m_iconScaleDivisor + margins.top() + margins.bottom());
}

void HXIconButton::SetIconMargins(int left, int top, int right, int bottom)
{
    m_iconLabel->setContentsMargins(left, top, right, bottom);
    FixIconLabelSize();
    updateGeometry();
}

void HXIconButton::SetContentsMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
    updateGeometry();
}

void HXIconButton::SetText(const QString& text)
{
    m_textLabel->setVisible(!text.isEmpty());
    m_textLabel->setText(text);
    updateGeometry();
}

QString HXIconButton::Text() const
{
    return m_textLabel->text();
}

// Adds up the width by hand and takes the height from the layout. With side margins of 16, an icon
// label 24 wide, a spacing of 8 and a text 50 wide, the width is 32 + 8 + 24 + 50 = 114. The
// spacing counts only when both an icon path and a text are set.
QSize HXIconButton::sizeHint() const
{
    const QMargins margins = m_layout->contentsMargins();
    const QString text = m_textLabel->text();
    int width = margins.left() + margins.right();
    if (!m_iconPath.isEmpty() && !text.isEmpty())
        width += m_spacing;
    if (!m_iconPath.isEmpty())
        width += m_iconLabel->width();
    if (!text.isEmpty())
        width += QFontMetrics(m_textLabel->font()).horizontalAdvance(text);
    return QSize(width, m_layout->sizeHint().height());
}

QRect HXIconButton::TextGeometry() const
{
    return m_textLabel->geometry();
}
