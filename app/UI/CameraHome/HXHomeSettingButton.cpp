/*
 * Builds the clickable header row as a stack of two pages: page 0 holds the title, the help button
 * and the description, page 1 the title alone. setContent fills both pages and picks one by
 * whether the description is empty. Help clicks arrive through a slot joined by object name, other
 * presses through mousePressEvent, and both leave as signals. The arrow does not follow a press by
 * itself; it changes when setArrowUp is called.
 */
#include "UI/CameraHome/HXHomeSettingButton.h"

#include "Controls/FontHelper.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>

// Pointers to the children that later calls change. The widgets belong to their Qt parents, so
// freeing the Form deletes none of them.
struct HXHomeSettingButton::Form {
    QStackedWidget* stack = nullptr;
    QLabel* title = nullptr;
    QLabel* titleOnly = nullptr;
    QLabel* description = nullptr;
    QLabel* arrow = nullptr;
    QPushButton* help = nullptr;
};

HXHomeSettingButton::HXHomeSettingButton(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("HXHomeSettingButton");
    resize(362, 82);
    Form& f = *m_form;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    f.stack = new QStackedWidget(this);
    f.stack->setObjectName("stackedWidget");
    grid->addWidget(f.stack, 0, 0);
    auto* right = new QWidget(this);
    right->setObjectName("widget_right");
    // The arrow column keeps 50 pixels and the stack takes the rest, 312 at the initial width of
    // 362.
    right->setFixedWidth(50);
    f.arrow = new QLabel(right);
    f.arrow->setObjectName("label_icon");
    f.arrow->setGeometry(3, 20, 31, 41);
    grid->addWidget(right, 0, 1);

    QFont titleFont;
    titleFont.setFamily(FontHelper::Instance().Family());
    titleFont.setPixelSize(18);
    titleFont.setWeight(75);
    QFont descriptionFont;
    descriptionFont.setFamily(FontHelper::Instance().Family());
    descriptionFont.setPixelSize(15);
    descriptionFont.setWeight(QFont::Normal);

    auto* twoLines = new QWidget(f.stack);
    twoLines->setObjectName("page_3");
    auto* twoLinesLayout = new QVBoxLayout(twoLines);
    twoLinesLayout->setContentsMargins(0, 0, 0, 0);
    twoLinesLayout->setSpacing(0);
    auto* top = new QWidget(twoLines);
    top->setObjectName("widget_top");
    auto* topGrid = new QGridLayout(top);
    topGrid->setHorizontalSpacing(12);
    topGrid->setVerticalSpacing(0);
    topGrid->setContentsMargins(20, 15, 0, 0);
    f.title = new QLabel(top);
    f.title->setObjectName("label_title");
    f.title->setMinimumSize(30, 30);
    f.title->setFont(titleFont);
    f.title->setStyleSheet("color: rgba(255, 255, 255, 200);");
    f.help = new QPushButton(top);
    f.help->setObjectName("pushButton_help");
    f.help->setFixedSize(21, 21);
    f.help->setIconSize(QSize(21, 21));
    f.help->setFocusPolicy(Qt::NoFocus);
    f.help->setCursor(Qt::PointingHandCursor);
    f.help->setStyleSheet("#pushButton_help{background:transparent;border:none;image:url(:/icon/ic_help.svg);}");
    topGrid->addWidget(f.title, 0, 0);
    topGrid->addWidget(f.help, 0, 1);
    // The expanding column takes the spare width, which keeps the help button right beside the
    // title.
    topGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    auto* down = new QWidget(twoLines);
    down->setObjectName("widget_down");
    auto* downLayout = new QHBoxLayout(down);
    downLayout->setContentsMargins(20, 0, 0, 0);
    f.description = new QLabel(down);
    f.description->setObjectName("label_des");
    f.description->setFont(descriptionFont);
    f.description->setStyleSheet("color: rgb(163, 163, 168);");
    downLayout->addWidget(f.description);
    twoLinesLayout->addWidget(top);
    twoLinesLayout->addWidget(down);
    // The order of adding gives the page numbers setContent relies on: this page is 0, the
    // title-only page 1.
    f.stack->addWidget(twoLines);

    auto* titleOnly = new QWidget(f.stack);
    titleOnly->setObjectName("page_4");
    auto* titleOnlyLayout = new QHBoxLayout(titleOnly);
    titleOnlyLayout->setContentsMargins(20, 15, 20, 15);
    f.titleOnly = new QLabel(titleOnly);
    f.titleOnly->setObjectName("label_title_2");
    f.titleOnly->setFont(titleFont);
    f.titleOnly->setStyleSheet("color: rgb(255, 255, 255);");
    titleOnlyLayout->addWidget(f.titleOnly);
    f.stack->addWidget(titleOnly);
    f.stack->setCurrentIndex(0);
    setArrowUp(false);
    // Joins the help button to on_pushButton_help_clicked by object name, so the button must
    // already exist and both names must keep matching.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because deleting the Form needs its complete type, which the header only declares.
HXHomeSettingButton::~HXHomeSettingButton() = default;

void HXHomeSettingButton::setContent(const QString& title, const QString& description, bool helpVisible)
{
    Form& f = *m_form;
    f.title->setText(title);
    f.titleOnly->setText(title);
    f.description->setText(description);
    // The help button stands on page 0, so with an empty description it stays unseen whatever
    // helpVisible says.
    f.help->setVisible(helpVisible);
    f.stack->setCurrentIndex(description.isEmpty() ? 1 : 0);
}

void HXHomeSettingButton::setDescription(const QString& description)
{
    // The page is left as setContent chose it, so the new text shows only while page 0 is up.
    m_form->description->setText(description);
}

void HXHomeSettingButton::setArrowUp(bool up)
{
    m_form->arrow->setStyleSheet(up ? "image: url(:/icon3/icDropup.svg);" : "image: url(:/icon3/icDropdown.svg);");
}

// The base handler is not called: it would ignore the press and pass it on to the parent widget.
void HXHomeSettingButton::mousePressEvent(QMouseEvent* event)
{
    // The help button takes its own presses; every other press on the header is a click.
    event->accept();
    emit sigClicked();
}

void HXHomeSettingButton::on_pushButton_help_clicked()
{
    qDebug() << "on_pushButton_help_clicked";
    emit sigHelp();
}
