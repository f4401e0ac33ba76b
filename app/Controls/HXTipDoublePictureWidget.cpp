/*
 * Builds a fixed 800 x 400 pop-up from two grids in one rounded panel, using PictureTipLook for
 * the labels, fonts and close button. The constructor lets Form create the widgets, then sets the
 * window flags and fonts and connects the close button. Form holds only pointers: the widgets
 * belong to their Qt parents and go with the tip.
 */
#include "Controls/HXTipDoublePictureWidget.h"

#include "Controls/PictureTipLook.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Index 0 is the left half and index 1 the right half.
struct HXTipDoublePictureWidget::Form {
    QLabel* titles[2] = {};
    QLabel* texts[2] = {};
    QPushButton* close = nullptr;

    void Build(QWidget* tip);
};

namespace {

QLabel* Title(QWidget* parent, const char* name)
{
    QLabel* title = PictureTipLook::Label(parent, name);
    title->setFixedHeight(50);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

// Form keeps no pointer to the picture labels; each is a child of its half, marked by its object
// name.
QLabel* Picture(QWidget* parent, const char* name)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// The fixed 80 px, like the 50 px of the titles, keeps the rows of both halves level whatever the
// text length. Longer text wraps from the top.
QLabel* Text(QWidget* parent, const char* name)
{
    QLabel* text = PictureTipLook::Label(parent, name);
    text->setFixedHeight(80);
    text->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    text->setWordWrap(true);
    return text;
}

QGridLayout* Grid(QWidget* panel, const char* name)
{
    auto* grid = new QGridLayout(panel);
    grid->setObjectName(name);
    grid->setVerticalSpacing(20);
    return grid;
}

} // namespace

void HXTipDoublePictureWidget::Form::Build(QWidget* tip)
{
    tip->setObjectName("HXTipDoublePictureWidget");
    tip->setFixedSize(800, 400);
    // A sheet without a selector also reaches the child widgets, so everything starts out
    // transparent and only the area outside the rounded panel stays see-through.
    tip->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QGridLayout(tip);
    outer->setObjectName("gridLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(tip);
    panel->setObjectName("widget");
    // The id selector limits the white background and the rounded corners to the panel itself;
    // without it each child would get them too.
    panel->setStyleSheet("#widget{background-color: rgb(255, 255, 255); border-radius: 10px;}");
    auto* panelGrid = new QGridLayout(panel);
    panelGrid->setObjectName("gridLayout_4");
    panelGrid->setSpacing(0);
    panelGrid->setContentsMargins(0, 0, 0, 0);

    auto* left = new QWidget(panel);
    left->setObjectName("widget_left");
    QGridLayout* leftGrid = Grid(left, "gridLayout_2");
    titles[0] = Title(left, "label_title_1");
    leftGrid->addWidget(titles[0], 0, 0);
    leftGrid->addWidget(Picture(left, "label_pic_1"), 1, 0);
    texts[0] = Text(left, "label_text_1");
    leftGrid->addWidget(texts[0], 2, 0);
    panelGrid->addWidget(left, 0, 0);

    auto* right = new QWidget(panel);
    right->setObjectName("widget_right");
    QGridLayout* rightGrid = Grid(right, "gridLayout_3");
    // An empty widget in the first column stands opposite the close button in the third, which
    // keeps the title between them near the middle.
    auto* balance = new QWidget(right);
    balance->setObjectName("widget_2");
    balance->setFixedSize(42, 42);
    rightGrid->addWidget(balance, 0, 0);
    titles[1] = Title(right, "label_title_2");
    rightGrid->addWidget(titles[1], 0, 1);
    close = PictureTipLook::CloseButton(right);
    rightGrid->addWidget(close, 0, 2);
    // Picture and text span all three columns, as only the title row is divided.
    rightGrid->addWidget(Picture(right, "label_pic_2"), 1, 0, 1, 3);
    texts[1] = Text(right, "label_text_2");
    rightGrid->addWidget(texts[1], 2, 0, 1, 3);
    panelGrid->addWidget(right, 0, 1);
    outer->addWidget(panel, 0, 0);

    // Initial texts, looked up in the installed translations.
    for (int i = 0; i < 2; ++i) {
        titles[i]->setText(QCoreApplication::translate("HXTipDoublePictureWidget", "1"));
        texts[i]->setText(QCoreApplication::translate("HXTipDoublePictureWidget", "first"));
    }
}

HXTipDoublePictureWidget::HXTipDoublePictureWidget(QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // A Qt::Popup window closes on a press outside it. Changing the flags hides a widget, so this
    // is done before the tip is first shown.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (int i = 0; i < 2; ++i) {
        m_form->titles[i]->setFont(PictureTipLook::TitleFont());
        m_form->texts[i]->setFont(PictureTipLook::TextFont());
    }
    connect(m_form->close, &QPushButton::clicked, this, &HXTipDoublePictureWidget::on_closeButton_clicked);
}

// Defined here because unique_ptr needs the complete Form to delete it.
HXTipDoublePictureWidget::~HXTipDoublePictureWidget() = default;

void HXTipDoublePictureWidget::on_closeButton_clicked()
{
    // Hiding keeps the widgets, so the owner can show the same tip again.
    hide();
}
