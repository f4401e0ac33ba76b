/*
 * Builds the widget tree of the settings page: a header with the close button and, below it, a 600
 * by 600 column with the title and nine rows. setupUi() makes the frame, setupRows() fills the
 * column through simpleRow() and layoutRow(), and both start from row(). Captions are filled in
 * and slots connected last, when all the widgets exist under their names. In each row a
 * translucent button lies over the texts and takes the clicks. The widgets belong to the page
 * through their parents, not to this struct.
 */
#include "UI/Settings/Ui_HXSettingWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The fill has to stay translucent, because the button lies above the row's caption and arrow; an
// opaque colour would hide them.
const char* const kRowButtonSheet = "QPushButton{background-color: rgba(0,0,0,50); border-radius: 5px;}\n"
                                    "QPushButton:hover{background-color: rgba(0,0,0,70);}\n"
                                    "QPushButton:pressed{background-color: rgba(0,0,0,80);}";
// The page's own sheet has no selector, so its grey background also applies to the widgets inside
// it. The transparent background here stops each label from painting a box of its own.
const char* const kTextSheet = "color: rgb(255, 255, 255);\nfont-size: 15px;\nbackground: transparent;";
const char* const kArrowSheet = "image: url(:/icon3/icArrow.svg);\nbackground: transparent;";

QLabel* Label(QWidget* parent, const char* name, const char* sheet)
{
    auto* label = new QLabel(parent);
    // The object name is kept equal to the member's name, which lets a widget be found by name
    // from the page.
    label->setObjectName(name);
    label->setStyleSheet(sheet);
    return label;
}

} // namespace

void Ui_HXSettingWidget::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName("HXSettingWidget");
    page->resize(1280, 720);
    page->setStyleSheet("background-color: rgb(40, 40, 40);");
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(page);
    widget->setObjectName("widget");
    widget->setFixedHeight(60);
    horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setContentsMargins(10, 10, 10, 10);
    // The expanding spacer takes the free width and so keeps the close button at the right edge.
    horizontalLayout_3->addItem(new QSpacerItem(1200, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton_Close = new QPushButton(widget);
    pushButton_Close->setObjectName("pushButton_Close");
    pushButton_Close->setFixedSize(50, 50);
    pushButton_Close->setStyleSheet(
        "QPushButton{background: transparent; image: url(:/icon/ic_cancel_normal.svg); border-radius: 10px; padding: 6px;}\n"
        "QPushButton:hover{image: url(:/icon/ic_cancel_hover.svg);}\n"
        "QPushButton:pressed{image: url(:/icon/ic_cancel_press.svg);}");
    horizontalLayout_3->addWidget(pushButton_Close);
    verticalLayout->addWidget(widget);

    widget_3 = new QWidget(page);
    widget_3->setObjectName("widget_3");
    horizontalLayout_4 = new QHBoxLayout(widget_3);
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    widget_center = new QWidget(widget_3);
    widget_center->setObjectName("widget_center");
    widget_center->setFixedSize(600, 600);
    verticalLayout_2 = new QVBoxLayout(widget_center);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    label_title = Label(widget_center, "label_title", "color: rgb(255, 255, 255);\nfont-size: 40px;");
    label_title->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(label_title);
    verticalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Needs widget_center and verticalLayout_2, and comes after the title because the layout
    // stacks its items in the order they are added.
    setupRows();
    // Takes the height left over, so the rows stay together at the top when the page hides some of
    // them.
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_4->addWidget(widget_center);
    verticalLayout->addWidget(widget_3);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Makes the part common to all rows: a container in the column and its button, returned through
// the reference so that the struct's member is set. The caller adds the texts and must then raise
// the button above them.
QWidget* Ui_HXSettingWidget::row(const char* name, QPushButton*& button, const char* buttonName)
{
    auto* container = new QWidget(widget_center);
    container->setObjectName(name);
    container->setMinimumHeight(50);
    button = new QPushButton(container);
    button->setObjectName(buttonName);
    // At 611 pixels the button spans the whole 600-pixel column; what reaches past the container
    // is clipped.
    button->setGeometry(0, 0, 611, 50);
    button->setStyleSheet(kRowButtonSheet);
    // Rows appear in the order of these calls, so the sequence in setupRows() is the order on the
    // screen.
    verticalLayout_2->addWidget(container);
    return container;
}

// Fills a row whose caption and arrow have fixed places. The reference parameters are members of
// the struct, set here for the page to use later.
void Ui_HXSettingWidget::simpleRow(const char* name, QWidget*& container, QPushButton*& button, const char* buttonName,
                                   QLabel*& text, const char* textName, QLabel*& arrow, const char* arrowName)
{
    container = row(name, button, buttonName);
    text = Label(container, textName, kTextSheet);
    text->setGeometry(10, 8, 481, 31);
    arrow = Label(container, arrowName, kArrowSheet);
    arrow->setGeometry(570, 15, 20, 20);
    text->raise();
    arrow->raise();
    // The button was made before the labels and would lie beneath them. Raised last, it receives
    // clicks on the caption and the arrow as well.
    button->raise();
}

// Fills a row whose texts share the width through a layout. With media set, it also makes
// label_Path between the caption and the arrow, so exactly one row may be built that way.
void Ui_HXSettingWidget::layoutRow(const char* name, QWidget*& container, QPushButton*& button,
                                   const char* buttonName, QWidget*& holder, const char* holderName,
                                   QHBoxLayout*& layout, const char* layoutName, QLabel*& text,
                                   const char* textName, QLabel*& arrow, const char* arrowName, bool media)
{
    container = row(name, button, buttonName);
    holder = new QWidget(container);
    holder->setObjectName(holderName);
    // The width of 601 less the right margin of 11 gives 590, the same right edge as the arrow in
    // simpleRow() has with 570 + 20.
    holder->setGeometry(0, 0, 601, 51);
    layout = new QHBoxLayout(holder);
    layout->setObjectName(layoutName);
    // The text and the arrow where the rows without a layout have them (x 10, arrow ending at 590).
    layout->setContentsMargins(10, 0, 11, 0);
    text = Label(holder, textName, kTextSheet);
    // Maximum keeps the caption from growing beyond its text, which leaves the remaining width to
    // the path or the spacer.
    text->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout->addWidget(text);
    // In the media row the gap stays at 40 pixels and the path expands; in the other the spacer
    // itself expands and pushes the arrow to the right.
    layout->addItem(new QSpacerItem(40, 20, media ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (media) {
        label_Path = Label(holder, "label_Path", "color: rgb(255, 255, 255);\nbackground: transparent;");
        label_Path->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        label_Path->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(label_Path);
    }
    arrow = Label(holder, arrowName, kArrowSheet);
    // The label has no text to give it a size, so the layout needs a minimum to keep room for the
    // arrow.
    arrow->setMinimumSize(20, 20);
    layout->addWidget(arrow);
    holder->raise();
    // The holder covers the full row, so without this it would lie over the button and take its
    // clicks.
    button->raise();
}

void Ui_HXSettingWidget::setupRows()
{
    simpleRow("networkConfig", networkConfig, pushButton_networkConfig, "pushButton_networkConfig",
              label_networkConfig, "label_networkConfig", label_networkConfig_icon, "label_networkConfig_icon");
    simpleRow("language", language, pushButton_language, "pushButton_language", label_language, "label_language",
              label_language_icon, "label_language_icon");
    simpleRow("resotore", resotore, pushButton_restore, "pushButton_restore", label_restore, "label_restore",
              label_language_icon_2, "label_language_icon_2");
    simpleRow("userTerms", userTerms, pushButton_terms, "pushButton_terms", label_terms, "label_terms",
              label_language_icon_4, "label_language_icon_4");
    simpleRow("privacy", privacy, pushButton_privacy, "pushButton_privacy", label_privacy, "label_privacy",
              label_language_icon_3, "label_language_icon_3");
    simpleRow("yourPrivacyChoices", yourPrivacyChoices, pushButton_YourPrivacyChoices,
              "pushButton_YourPrivacyChoices", label_YourPrivacyChoices, "label_YourPrivacyChoices",
              label_language_icon_6, "label_language_icon_6");
    simpleRow("softwareVer", softwareVer, pushButton_version, "pushButton_version", label_version, "label_version",
              label_language_icon_5, "label_language_icon_5");
    // Narrower than in the other rows, because this one also holds the version value.
    label_version->setGeometry(10, 8, 461, 31);
    label_version_val = Label(softwareVer, "label_version_val",
                              "color: rgb(142, 141, 147);\nfont-size: 15px;\nbackground: transparent;");
    // Right-aligned in x 300 to 560, the value ends 10 pixels before the arrow at 570.
    label_version_val->setGeometry(300, 8, 260, 31);
    label_version_val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays until the page's onRetranslateUi() writes the application's version.
    label_version_val->setText("V 0.0.21");
    // The value label was added after simpleRow() had raised the button, so the button must be
    // raised again to cover it.
    pushButton_version->raise();
    layoutRow("mediaLocation", mediaLocation, pushButton_StorageAddress, "pushButton_StorageAddress",
              horizontalLayoutWidget, "horizontalLayoutWidget", horizontalLayout, "horizontalLayout",
              label_StorageAddress, "label_StorageAddress", label_3, "label_3", true);
    layoutRow("copyright", copyright, pushButton_Copyright, "pushButton_Copyright", horizontalLayoutWidget_2,
              "horizontalLayoutWidget_2", horizontalLayout_2, "horizontalLayout_2", label_Copyright,
              "label_Copyright", label_4, "label_4", false);
}

// May be called again at each language change, as it only sets texts. The version value and the
// recording path are not touched; the page writes those itself.
void Ui_HXSettingWidget::retranslateUi(QWidget* page)
{
    Q_UNUSED(page);
    // The context string equals the page's class name, so these texts share one translation
    // context with the page's own tr() calls.
    label_title->setText(QCoreApplication::translate("HXSettingWidget", "Settings"));
    label_networkConfig->setText(QCoreApplication::translate("HXSettingWidget", "Device Network Configuration"));
    label_language->setText(QCoreApplication::translate("HXSettingWidget", "Language"));
    label_restore->setText(QCoreApplication::translate("HXSettingWidget", "Restore factory settings"));
    label_terms->setText(QCoreApplication::translate("HXSettingWidget", "Terms of Use"));
    label_privacy->setText(QCoreApplication::translate("HXSettingWidget", "Privacy Policy"));
    label_YourPrivacyChoices->setText(QCoreApplication::translate("HXSettingWidget", "Your Privacy Choices"));
    label_version->setText(QCoreApplication::translate("HXSettingWidget", "Software version"));
    label_StorageAddress->setText(QCoreApplication::translate("HXSettingWidget", "Media File Location"));
    label_Copyright->setText(QCoreApplication::translate("HXSettingWidget", "Copyright Information"));
    // The captions are separate labels, so the buttons carry no text that would be drawn over
    // them.
    for (QPushButton* button : {pushButton_networkConfig, pushButton_language, pushButton_restore, pushButton_terms,
                                pushButton_privacy, pushButton_YourPrivacyChoices, pushButton_version,
                                pushButton_StorageAddress, pushButton_Copyright})
        button->setText(QString());
}
