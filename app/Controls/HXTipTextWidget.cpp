/*
 * Builds a white pop-up card once, in the constructor, and from then on only swaps what its labels
 * show. Form keeps the pointers that the setters write through, and Build fills them, so Build has
 * to run before a font, a connection or a text is set. The pixmap and file path forms of
 * setPicture both end in PictureTipLook::ShowPicture, which works on the same picture label.
 * Closing just hides the card, so its owner can show it again with its contents intact.
 */
#include "Controls/HXTipTextWidget.h"

#include "Controls/PictureTipLook.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The pointers are null until Build has run. They don't own the widgets: the Qt parent chain does,
// so destroying Form deletes no label or button.
struct HXTipTextWidget::Form {
    QLabel* title = nullptr;
    QLabel* picture = nullptr;
    QLabel* text = nullptr;
    QPushButton* close = nullptr;

    void Build(QWidget* tip);
};

void HXTipTextWidget::Form::Build(QWidget* tip)
{
    tip->setObjectName("HXTipTextWidget");
    tip->resize(703, 519);
    // A rule without a selector also reaches the children, so everything inside turns transparent.
    // The panel gets its white back through its own #widget rule, which in turn does not spread to
    // the rows.
    tip->setStyleSheet("background-color: rgba(255, 255, 255, 0);");

    // The panel stands at a fixed place, outside any layout.
    auto* panel = new QWidget(tip);
    panel->setObjectName("widget");
    panel->setGeometry(0, 0, 701, 521);
    panel->setStyleSheet("#widget{background-color: rgb(255, 255, 255); border-radius: 10px;}");
    auto* column = new QVBoxLayout(panel);
    column->setObjectName("verticalLayout");

    auto* titleRow = new QWidget(panel);
    titleRow->setObjectName("widget_2");
    titleRow->setMaximumHeight(60);
    auto* titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setObjectName("horizontalLayout");
    title = PictureTipLook::Label(titleRow, "label_title", "color: rgb(32,37,41);");
    title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(title);
    column->addWidget(titleRow);

    auto* pictureRow = new QWidget(panel);
    pictureRow->setObjectName("widget_3");
    auto* pictureLayout = new QHBoxLayout(pictureRow);
    pictureLayout->setObjectName("horizontalLayout_2");
    pictureLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    picture = new QLabel(pictureRow);
    picture->setObjectName("label_pic");
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    picture->setAlignment(Qt::AlignCenter);
    pictureLayout->addWidget(picture);
    pictureLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(pictureRow);

    auto* textRow = new QWidget(panel);
    textRow->setObjectName("widget_4");
    textRow->setMaximumHeight(120);
    auto* textLayout = new QHBoxLayout(textRow);
    textLayout->setObjectName("horizontalLayout_3");
    textLayout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    text = PictureTipLook::Label(textRow, "label_text", "color: rgb(32,37,41);");
    text->setMinimumSize(400, 110);
    text->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    text->setWordWrap(true);
    textLayout->addWidget(text);
    textLayout->addItem(new QSpacerItem(15, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addWidget(textRow);

    // The button is made on the tip, not on the panel, and no layout manages it. It lies over the
    // panel at (640, 20), so it has to stay above the panel in the stacking order to be seen and
    // clicked.
    close = PictureTipLook::CloseButton(tip);
    close->move(640, 20);
    close->raise();

    tip->setWindowTitle(QCoreApplication::translate("HXTipTextWidget", "Form"));
    // Stand until setTipText replaces them.
    title->setText(QCoreApplication::translate("HXTipTextWidget", "TextLabel"));
    text->setText(QCoreApplication::translate("HXTipTextWidget", "TextLabel"));
}

HXTipTextWidget::HXTipTextWidget(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    // Qt::Popup makes the tip a window of its own even when it has a parent; the parent still owns
    // it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_form->title->setFont(PictureTipLook::TitleFont());
    m_form->text->setFont(PictureTipLook::TextFont());
    connect(m_form->close, &QPushButton::clicked, this, &HXTipTextWidget::on_closeButton_clicked);
}

// Defined here because unique_ptr needs the complete Form to delete it, and the header only
// declares it.
HXTipTextWidget::~HXTipTextWidget() = default;

void HXTipTextWidget::setTipText(const QString& title, const QString& text)
{
    m_form->title->setText(title);
    m_form->text->setText(text);
}

void HXTipTextWidget::setPicture(const QPixmap& picture)
{
    setPicture(picture, 3);
}

void HXTipTextWidget::setPicture(const QPixmap& picture, int scale)
{
    PictureTipLook::ShowPicture(m_form->picture, picture, scale);
}

void HXTipTextWidget::setPicture(const QString& picturePath, int scale)
{
    // Passes the path on instead of loading a pixmap here, so that decoding can wait.
    PictureTipLook::ShowPicture(m_form->picture, picturePath, scale);
}

void HXTipTextWidget::on_closeButton_clicked()
{
    hide();
}
