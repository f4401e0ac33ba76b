/*
 * Lays out three columns in a fixed 800 x 500 tip: the left arrow, a stack of five pages, and the
 * right arrow with the close button. All five pages are built at the start; setIndexCountext fills
 * one of them, and setIndexCount says how many the arrows step through. The stack's current index
 * is the only record of the page shown, and UpdateArrows derives the arrows' visibility from it
 * and from the count. Set the count before filling the pages, as setting it does not refresh the
 * arrows.
 */
#include "Controls/HXTipPictureWidget.h"

#include "Controls/PictureTipLook.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTransform>

namespace {

// Sizes the label arrays and bounds the page index. The page names in BuildPage are listed by hand
// and have to grow with it.
constexpr int kPages = 5;

const char* const kArrowStyle = "QPushButton{background-color: transparent; border-style: inset; border-radius: 10px;}"
                                "QPushButton:hover{background-color: rgba(0,0,0,10);}"
                                "QPushButton:pressed{background-color: rgba(0,0,0,100);}";

// An empty, named widget at a fixed position; it is in no layout and shows nothing of its own.
QWidget* Spacer(QWidget* parent, const char* name, int x, int y)
{
    auto* spacer = new QWidget(parent);
    spacer->setObjectName(name);
    spacer->setGeometry(x, y, 76, 42);
    return spacer;
}

QPushButton* Arrow(QWidget* parent, const char* name, int x, const QPixmap& arrow)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // The side columns have no layout, so this position holds. At 200 px from the top, the 76 px
    // button sits near the middle of the 500 px tip.
    button->move(x, 200);
    button->setFixedSize(76, 76);
    button->setStyleSheet(kArrowStyle);
    button->setIcon(QIcon(arrow));
    button->setIconSize(arrow.size());
    button->setFlat(true);
    return button;
}

QWidget* FixedColumn(QWidget* parent, const char* name)
{
    auto* column = new QWidget(parent);
    column->setObjectName(name);
    column->setFixedWidth(100);
    return column;
}

} // namespace

// Holds pointers only; the widgets belong to their Qt parents. The three arrays share one index,
// the page's position in the stack.
struct HXTipPictureWidget::Form {
    QStackedWidget* stack = nullptr;
    QPushButton* left = nullptr;
    QPushButton* right = nullptr;
    QPushButton* close = nullptr;
    QLabel* titles[kPages] = {};
    QLabel* pictures[kPages] = {};
    QLabel* texts[kPages] = {};

    void Build(QWidget* tip);
    void BuildPage(int index);
};

// Needs the stack to exist already. Object names count from 1 and the index from 0, so index 2
// makes "page_3", "label_title_3" and "gridLayout_7".
void HXTipPictureWidget::Form::BuildPage(int index)
{
    static const char* const kPageNames[kPages] = {"page", "page_2", "page_3", "page_4", "page_5"};
    const bool last = index == kPages - 1;
    // Created without a parent; adding it to the stack at the end hands over the ownership.
    auto* page = new QWidget;
    page->setObjectName(kPageNames[index]);
    auto* grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout_%1").arg(index + 5));
    // A reference to the array slot, so the assignment below also stores the label for later use.
    QLabel*& title = titles[index];
    title = PictureTipLook::Label(page, qPrintable(QStringLiteral("label_title_%1").arg(index + 1)));
    // Title and text take 200 px together on every page, 100 + 100 on the last and 80 + 120 on the
    // others, so the picture's row has the same room throughout.
    title->setFixedHeight(last ? 100 : 80);
    title->setAlignment(Qt::AlignCenter);
    // Only the fourth page's title wraps; the others stay on one line.
    title->setWordWrap(index == 3);
    grid->addWidget(title, 0, 0);
    QLabel*& picture = pictures[index];
    picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("label_pic_%1").arg(index + 1));
    picture->setAlignment(Qt::AlignCenter);
    grid->addWidget(picture, 1, 0, Qt::AlignCenter);
    QLabel*& text = texts[index];
    text = PictureTipLook::Label(page, qPrintable(QStringLiteral("label_text_%1").arg(index + 1)));
    text->setFixedHeight(last ? 100 : 120);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    grid->addWidget(text, 2, 0);
    stack->addWidget(page);
}

void HXTipPictureWidget::Form::Build(QWidget* tip)
{
    tip->setObjectName("HXTipPictureWidget");
    tip->setFixedSize(800, 500);
    // Reaches the children too, so the panel has to set its white background itself, through an id
    // selector that leaves its own children transparent.
    tip->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QGridLayout(tip);
    outer->setObjectName("gridLayout_10");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(tip);
    panel->setObjectName("widget");
    panel->setMinimumHeight(100);
    panel->setStyleSheet("#widget{background-color: rgb(255, 255, 255); border-radius: 10px;}");
    auto* grid = new QGridLayout(panel);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    const QPixmap leftArrow(":/icon3/icArrowLeft.svg");
    // The right arrow is the left one turned by half a circle, so one image serves both and their
    // sizes match.
    const QPixmap rightArrow = leftArrow.transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    // The side columns place their buttons at fixed positions.
    QWidget* leftColumn = FixedColumn(panel, "widget_left");
    left = Arrow(leftColumn, "pushButton_left", 20, leftArrow);
    Spacer(leftColumn, "widget_tmp", 12, 79);
    Spacer(leftColumn, "widget_tmp3", 12, 351);
    grid->addWidget(leftColumn, 0, 0);

    auto* centre = new QWidget(panel);
    centre->setObjectName("widget_center");
    auto* centreGrid = new QGridLayout(centre);
    centreGrid->setObjectName("gridLayout_4");
    centreGrid->setSpacing(0);
    centreGrid->setContentsMargins(0, 0, 0, 0);
    // Must be created before the loop, because BuildPage adds each page to it.
    stack = new QStackedWidget(centre);
    stack->setObjectName("stackedWidget");
    for (int i = 0; i < kPages; ++i)
        BuildPage(i);
    centreGrid->addWidget(stack, 0, 0);
    grid->addWidget(centre, 0, 1);

    QWidget* rightColumn = FixedColumn(panel, "widget_right");
    // The button fills x 0 to 76 of the 100 px column, leaving its gap on the outer side, as the
    // left button at x 20 does.
    right = Arrow(rightColumn, "pushButton_right", 0, rightArrow);
    close = PictureTipLook::CloseButton(rightColumn);
    close->move(20, 40);
    Spacer(rightColumn, "widget_tmp2", 12, 352);
    grid->addWidget(rightColumn, 0, 2);
    outer->addWidget(panel, 0, 0);

    // Initial texts, which stay on a page until setIndexCountext replaces them.
    titles[0]->setText(QCoreApplication::translate("HXTipPictureWidget", "1"));
    texts[0]->setText(QCoreApplication::translate("HXTipPictureWidget", "first"));
    texts[1]->setText(QCoreApplication::translate("HXTipPictureWidget", "second"));
    texts[2]->setText(QCoreApplication::translate("HXTipPictureWidget", "3"));
    texts[3]->setText(QCoreApplication::translate("HXTipPictureWidget", "4"));
    texts[4]->setText(QCoreApplication::translate("HXTipPictureWidget", "5"));
    for (int i = 1; i < kPages; ++i)
        titles[i]->setText(QCoreApplication::translate("HXTipPictureWidget", "TextLabel"));
}

HXTipPictureWidget::HXTipPictureWidget(QWidget* parent) : BlockWidget(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // Start on the first page, where UpdateArrows hides the left arrow.
    m_form->stack->setCurrentIndex(0);
    for (int i = 0; i < kPages; ++i) {
        m_form->titles[i]->setFont(PictureTipLook::TitleFont());
        m_form->texts[i]->setFont(PictureTipLook::TextFont());
    }
    // With a parent the tip is a frameless child of it, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    // Lets what lies behind the tip show through around the panel's rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_form->left, &QPushButton::clicked, this, &HXTipPictureWidget::on_pushButton_left_clicked);
    connect(m_form->right, &QPushButton::clicked, this, &HXTipPictureWidget::on_pushButton_right_clicked);
    connect(m_form->close, &QPushButton::clicked, this, &HXTipPictureWidget::on_closeButton_clicked);
}

// Form is complete only in this source file, and unique_ptr needs that to delete it.
HXTipPictureWidget::~HXTipPictureWidget() = default;

void HXTipPictureWidget::setIndexCount(int count)
{
    if (count > kPages)
        qDebug() << "more than 5 is not support!";
    // Only stored: the arrows take the new count into account at the next setIndexCountext or
    // arrow press.
    m_count = count;
}

void HXTipPictureWidget::setIndexCountext(int index, const QString& title, const QPixmap& picture,
                                          const QString& text, int scale)
{
    // The index is checked before it reaches the label arrays, which have no bounds check of their
    // own.
    if (index >= 0 && index < kPages) {
        m_form->titles[index]->setText(title);
        PictureTipLook::ShowPicture(m_form->pictures[index], picture, scale);
        m_form->texts[index]->setText(text);
    } else {
        qDebug() << "setIndexCountext error:" << index;
    }
    UpdateArrows();
}

void HXTipPictureWidget::setIndexCountext(int index, const QString& title, const QString& picturePath,
                                          const QString& text, int scale)
{
    if (index >= 0 && index < kPages) {
        m_form->titles[index]->setText(title);
        // Differs from the overload above only here, where the path is passed on in place of a
        // pixmap.
        PictureTipLook::ShowPicture(m_form->pictures[index], picturePath, scale);
        m_form->texts[index]->setText(text);
    } else {
        qDebug() << "setIndexCountext error:" << index;
    }
    UpdateArrows();
}

void HXTipPictureWidget::setCurrentIndex(int index)
{
    // QStackedWidget ignores an index that has no page, so the current page then stays.
    m_form->stack->setCurrentIndex(index);
}

int HXTipPictureWidget::currentIndex() const
{
    return m_form->stack->currentIndex();
}

void HXTipPictureWidget::UpdateArrows()
{
    const int current = m_form->stack->currentIndex();
    m_form->left->setVisible(current != 0);
    // The count is one more than the last index: with 3 pages the right arrow is hidden at index
    // 2, since 2 + 1 = 3, and shown at 0 and 1.
    m_form->right->setVisible(m_count != current + 1);
}

void HXTipPictureWidget::on_pushButton_left_clicked()
{
    const int current = m_form->stack->currentIndex();
    // The slot is public and can be called without the button, so the first page is held here as
    // well and not just by hiding the arrow.
    m_form->stack->setCurrentIndex(current > 0 ? current - 1 : 0);
    UpdateArrows();
}

void HXTipPictureWidget::on_pushButton_right_clicked()
{
    const int current = m_form->stack->currentIndex();
    // The same test that hides the arrow, repeated for direct calls: on the last counted page
    // nothing moves.
    if (m_count != current + 1)
        m_form->stack->setCurrentIndex(current + 1);
    // Runs after the page change, because the arrows are worked out from the new current index.
    UpdateArrows();
}

void HXTipPictureWidget::on_closeButton_clicked()
{
    // Receivers run while the tip is still visible. They must not delete it during the signal,
    // because hide() is still called on it afterwards; deleteLater fits here.
    emit closeBtnClicked();
    hide();
}
