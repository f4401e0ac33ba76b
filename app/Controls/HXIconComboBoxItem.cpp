/*
 * Draws a check mark at the right end of an otherwise empty row widget and shows or hides it on
 * request. The mark is loaded once in the constructor and starts hidden; its hidden flag is the
 * only record of the checked state.
 */
#include "Controls/HXIconComboBoxItem.h"

#include "Controls/IconPixmap.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QSvgRenderer>

namespace {
const char* const kCheckMark = ":/Images/Images/Common/Icons/ComboBoxIcon/checked.svg";
constexpr double kIconScale = 3.0;
} // namespace

HXIconComboBoxItem::HXIconComboBoxItem(QWidget* parent) : HXWidgetBase(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes up the free width and pushes the mark to the right.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_checkMark = new QLabel(this);
    layout->addWidget(m_checkMark);

    const QString path = QString::fromLatin1(kCheckMark);
    const QSize natural = path.contains(QLatin1String(".svg")) ? QSvgRenderer(path).defaultSize()
                                                               : QImageReader(path).size();
    const QPixmap pixmap = LoadIconPixmap(path, int(natural.width() * kIconScale),
                                          int(natural.height() * kIconScale));
    // Must undo kIconScale: a mark of 16 x 16 is requested at 48 x 48 and shown at 16 x 16 again.
    m_checkMark->setFixedSize(pixmap.width() / 3, pixmap.height() / 3);
    m_checkMark->setScaledContents(true);
    m_checkMark->setPixmap(pixmap);
    m_checkMark->hide();
}

void HXIconComboBoxItem::setChecked(bool checked)
{
    m_checkMark->setVisible(checked);
}

bool HXIconComboBoxItem::IsChecked() const
{
    // isVisible() would be false whenever the list is closed; isHidden() depends on the mark
    // alone.
    return !m_checkMark->isHidden();
}
