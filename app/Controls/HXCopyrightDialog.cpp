/*
 * Shows a frameless dialog listing open-source packages. The constructor lets Form build the
 * widgets, sets up the list and the window, and then reads the notice file, adding one
 * HXCopyrightListItem for each line that parses. Form holds pointers to the widgets that are
 * needed later, while Qt's parent chain owns the widgets themselves. A language change comes in
 * through changeEvent and sets the dialog's own texts again without rebuilding anything.
 */
#include "Controls/HXCopyrightDialog.h"

#include "Controls/HXCopyrightListItem.h"
#include "Controls/OpenSourceEntry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The item states share one background, so hovering over or selecting a row does not change its
// look.
const char* const kListStyle =
    "QListWidget{background-color: transparent; border: none;}"
    "QListWidget::item, QListWidget::item:alternate, QListWidget::item:selected,"
    " QListWidget::item:selected:active, QListWidget::item:selected:!active, QListWidget::item:hover"
    "{background-color: rgb(53,53,53); border-radius: 8px;}"
    "QListWidget::item:selected{border: none;}"
    "QScrollBar:vertical{width: 6px; background: transparent;}"
    "QScrollBar::handle:vertical{width: 4px; margin: 0px 1px 0px 1px; border-radius: 2px; background: #d8d8d8;}"
    "QScrollBar::handle:vertical:hover{width: 6px; margin: 0px; border-radius: 3px;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}";

// The button has no text; its picture comes from the style and changes with the hover and pressed
// states.
const char* const kCloseStyle =
    "QPushButton{background-color: transparent; border: none; border-radius: 10px; padding: 0px;"
    " image: url(:/icon/ic_cancel_normal.svg);}"
    "QPushButton:hover{image: url(:/icon/ic_cancel_hover.svg);}"
    "QPushButton:pressed{image: url(:/icon/ic_cancel_press.svg);}";

// Makes one column heading. The fixed vertical policy keeps it at its natural height, so that
// extra height goes to the list.
QLabel* HeaderLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setStyleSheet("font-size: 16px; color: #bababa;");
    return label;
}

} // namespace

// Defined here so that the header needs only a forward declaration. The pointers are null until
// Build has run, and the methods that use them do not check.
struct HXCopyrightDialog::Form {
    QLabel* title = nullptr;
    QPushButton* close = nullptr;
    QLabel* nameHeader = nullptr;
    QLabel* licenseHeader = nullptr;
    QLabel* modifiedHeader = nullptr;
    QListWidget* list = nullptr;
    QLabel* copyright = nullptr;

    void Build(QDialog* dialog);
    // The header row and the list on their darker box.
    QWidget* BuildContent(QWidget* background);
    // Sets texts only and creates nothing, so it can run again at each language change; it needs
    // the labels that Build makes.
    void Retranslate(QDialog* dialog);
};

void HXCopyrightDialog::Form::Build(QDialog* dialog)
{
    dialog->setObjectName("HXCopyrightDialog");
    dialog->resize(791, 500);
    auto* outer = new QVBoxLayout(dialog);
    outer->setObjectName("verticalLayout_2");
    outer->setContentsMargins(0, 0, 0, 0);

    auto* background = new QWidget(dialog);
    background->setObjectName("Background");
    background->setMinimumHeight(100);
    // The name selector limits the rounded box to this widget; a plain rule would also reach the
    // labels and buttons inside it.
    background->setStyleSheet("#Background{\nborder-radius: 16px;\nbackground-color: #222222;\n}");
    auto* column = new QVBoxLayout(background);
    column->setObjectName("verticalLayout_5");
    column->setContentsMargins(16, 21, 16, 21);

    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName("horizontalLayout");
    titleRow->setContentsMargins(0, 5, 0, 15);
    title = new QLabel(background);
    title->setObjectName("label");
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    title->setStyleSheet("font-size: 24px; font-weight: bold; color: rgb(255, 255, 255);");
    title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(title);
    close = new QPushButton(background);
    close->setObjectName("pushButton_Close");
    close->setFixedSize(42, 42);
    close->setStyleSheet(kCloseStyle);
    titleRow->addWidget(close);
    column->addLayout(titleRow);

    column->addWidget(BuildContent(background));

    copyright = new QLabel(background);
    copyright->setObjectName("label_5");
    copyright->setStyleSheet("font-size: 15px; color: rgb(255, 255, 255);");
    column->addWidget(copyright, 0, Qt::AlignHCenter);
    outer->addWidget(background);
    // Has to come last, as it writes to labels made above and in BuildContent.
    Retranslate(dialog);
}

// Sets the three heading labels and the list as members, and returns the box for the caller to
// place in its column.
QWidget* HXCopyrightDialog::Form::BuildContent(QWidget* background)
{
    auto* content = new QWidget(background);
    content->setObjectName("CopyrightContent");
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    content->setStyleSheet("#CopyrightContent\n{\n  border-radius: 8px;\n\n  background-color: #1b1b1b;\n}");
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setObjectName("verticalLayout_3");
    contentColumn->setSpacing(0);
    auto* header = new QGridLayout;
    header->setObjectName("gridLayout");
    header->setContentsMargins(16, 20, 16, 20);
    nameHeader = HeaderLabel(content, "label_2");
    licenseHeader = HeaderLabel(content, "label_3");
    modifiedHeader = HeaderLabel(content, "label_4");
    modifiedHeader->setAlignment(Qt::AlignCenter);
    header->addWidget(nameHeader, 0, 0);
    header->addWidget(licenseHeader, 0, 1);
    header->addWidget(modifiedHeader, 0, 2);
    // The 3 : 3 : 2 stretch matches the spans in HXCopyrightListItem; change both together, or the
    // headings no longer stand over their columns.
    header->setColumnStretch(0, 3);
    header->setColumnStretch(1, 3);
    header->setColumnStretch(2, 2);
    contentColumn->addLayout(header);
    list = new QListWidget(content);
    list->setObjectName("listWidget");
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setStyleSheet(kListStyle);
    contentColumn->addWidget(list);
    return content;
}

void HXCopyrightDialog::Form::Retranslate(QDialog* dialog)
{
    // The context and the English text together are the key for the translation, so changing
    // either one here needs the same change in the translation files.
    dialog->setWindowTitle(QCoreApplication::translate("HXCopyrightDialog", "Dialog"));
    title->setText(QCoreApplication::translate("HXCopyrightDialog", "Copyright Information"));
    nameHeader->setText(QCoreApplication::translate("HXCopyrightDialog", "Name"));
    licenseHeader->setText(QCoreApplication::translate("HXCopyrightDialog", "License"));
    modifiedHeader->setText(QCoreApplication::translate("HXCopyrightDialog", "Modified or not"));
    copyright->setText(QCoreApplication::translate("HXCopyrightDialog",
                                                   "Copyright © 2025 The Helmix developers. All rights reserved."));
}

HXCopyrightDialog::HXCopyrightDialog(QWidget* parent, const QString& noticePath)
    : QDialog(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    QListWidget* list = m_form->list;
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSpacing(8);
    list->setContentsMargins(16, 0, 16, 0);

    setWindowOpacity(1.0);
    // Lets whatever is behind the dialog show through outside the rounded corners of the
    // background box.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    // The button ends the dialog with the same Rejected result as the Escape key.
    connect(m_form->close, &QPushButton::clicked, this, &QDialog::reject);
    // Needs the list that Build made, so it comes after it.
    ReadNotices(noticePath);
}

// Defaulted here, where Form is complete, because unique_ptr needs the full type to delete it.
HXCopyrightDialog::~HXCopyrightDialog() = default;

QListWidget* HXCopyrightDialog::list() const
{
    return m_form->list;
}

void HXCopyrightDialog::onRetranslateUi()
{
    m_form->Retranslate(this);
}

void HXCopyrightDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        onRetranslateUi();
    QDialog::changeEvent(event);
}

// Appends a row for each line that parses, in file order. It does not clear the list first, so a
// second call would add to the rows already there.
void HXCopyrightDialog::ReadNotices(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        // A line is read whole, however long, so that it never splits into bogus rows.
        const QByteArray line = file.readLine();
        // A fresh entry for each line, so no field carries over from the one before.
        OpenSourceEntry entry;
        if (!OpenSourceEntry::FromLine(line, &entry))
            continue;
        // Giving the list as parent also appends the item to it, so no addItem call is needed.
        auto* item = new QListWidgetItem(m_form->list);
        // Only the height of 56 matters, as the list stretches its rows to its own width. The hint
        // is needed because the item does not take its height from the row widget.
        item->setSizeHint(QSize(0, 56));
        auto* row = new HXCopyrightListItem(m_form->list);
        row->setEntry(entry);
        // The list now owns the row widget and deletes it together with the item.
        m_form->list->setItemWidget(item, row);
        // Handles waiting events after each row, so the window system still gets answers during a
        // long read; other slots can therefore run between two rows.
        QCoreApplication::processEvents();
    }
    file.close();
}
