/*
 * Shows one page of a title, picture and explanation at a time, with arrows to step between pages.
 * The pages lie in three maps sharing the keys 0 to m_count - 1, and m_current selects the one on
 * view. The arrows move m_current within that range and call Refresh, which rewrites the picture,
 * text, window title and arrow visibility from the maps. The constructor builds the widgets first,
 * because AddPage and Refresh use them at once.
 */
#include "Controls/HXHelpTipDiolog.h"

#include "Controls/StyleSheetFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

const char* const kLeftArrow = ":/Images/Images/Dongle6150/Buttons/Left/left.svg";

QPushButton* SwitchButton(QWidget* parent, const char* name, const QPixmap& arrow)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // A hidden arrow keeps its place, so the picture never moves.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(arrow));
    button->setIconSize(arrow.size());
    button->setFixedSize(40, 40);
    return button;
}

} // namespace

HXHelpTipDiolog::HXHelpTipDiolog(const QString& title, const QString& picturePath, const QString& detail,
                                 QWidget* parent)
    : HXTitleDialogBase(parent)
{
    setFixedWidth(600);
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css") + ReadStyleSheet(":/QSS/QSS/HXHelpTipDiolog.css"));
    setObjectName("HXHelpTipDiologtest");

    m_content = new QWidget;
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(16, 0, 16, 32);
    contentLayout->setSpacing(0);
    m_switchRow = new QWidget(m_content);
    auto* rowLayout = new QHBoxLayout(m_switchRow);
    rowLayout->setContentsMargins(0, 0, 0, 16);
    rowLayout->setSpacing(19);

    const QPixmap leftArrow(kLeftArrow);
    // One arrow image serves both sides; half a turn makes the right one.
    const QPixmap rightArrow = leftArrow.transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    m_left = SwitchButton(m_switchRow, "leftSwitchBtn", leftArrow);
    m_right = SwitchButton(m_switchRow, "rightSwitchBtn", rightArrow);
    m_picture = new QLabel(m_switchRow);
    rowLayout->addWidget(m_left);
    rowLayout->addWidget(m_picture);
    rowLayout->addWidget(m_right);
    contentLayout->addWidget(m_switchRow);

    m_detail = new QLabel(m_content);
    m_detail->setObjectName("detailText");
    m_detail->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_detail->setWordWrap(true);
    m_detail->setMaximumWidth(536);
    m_detail->setMinimumHeight(48);
    m_detail->setContentsMargins(16, 0, 0, 0);
    contentLayout->addWidget(m_detail);
    // The content widget is created without a parent and handed to the base dialog here, once its
    // layout is filled.
    SetContentWidget(m_content);

    AddPage(title, picturePath, detail);
    Refresh();
    connect(m_right, &QPushButton::clicked, this, &HXHelpTipDiolog::NextPage);
    connect(m_left, &QPushButton::clicked, this, &HXHelpTipDiolog::PreviousPage);
}

void HXHelpTipDiolog::AddPage(const QString& title, const QString& picturePath, const QString& detail)
{
    // A page with an empty part is refused whole, so m_count and the three maps stay in step.
    if (title.isEmpty() || picturePath.isEmpty() || detail.isEmpty())
        return;
    m_titles[m_count] = title;
    m_pictures[m_count] = picturePath;
    m_details[m_count] = detail;
    ++m_count;
    // With page 0 on view, adding the first page gives 0 + 1 < 1, which is false; adding a second
    // gives 0 + 1 < 2, and the right arrow appears.
    if (m_current + 1 < m_count)
        m_right->setVisible(true);
}

void HXHelpTipDiolog::SetPage(int index, const QString& title, const QString& picturePath, const QString& detail)
{
    // An index outside the existing pages changes nothing, as pages are appended only by AddPage,
    // but the current page is still redrawn.
    if (index >= 0 && index < m_count) {
        m_titles[index] = title;
        m_pictures[index] = picturePath;
        m_details[index] = detail;
    }
    Refresh();
}

void HXHelpTipDiolog::Refresh()
{
    m_left->setVisible(m_current != 0);
    m_right->setVisible(m_current + 1 < m_count);
    // value() yields an empty string for a missing key, so a dialog without pages shows blanks and
    // adds no map entry.
    const QPixmap picture(m_pictures.value(m_current));
    // Scaling squeezes the whole pixmap into the smaller label; without it the label would show
    // only a part. A 900 x 600 picture is shown at 300 x 200.
    m_picture->setScaledContents(true);
    m_picture->setPixmap(picture);
    // Pictures are made at three times their display size.
    m_picture->setFixedSize(picture.width() / 3, picture.height() / 3);
    m_picture->setAlignment(Qt::AlignCenter);
    m_detail->setText(m_details.value(m_current));
    setWindowTitle(m_titles.value(m_current));
}

void HXHelpTipDiolog::NextPage()
{
    // The bound is checked here as well as in the arrow's visibility, so m_current cannot pass the
    // last page.
    if (m_current + 1 < m_count) {
        ++m_current;
        Refresh();
    }
}

void HXHelpTipDiolog::PreviousPage()
{
    if (m_current > 0) {
        --m_current;
        Refresh();
    }
}
