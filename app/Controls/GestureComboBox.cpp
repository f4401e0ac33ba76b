/*
 * Joins a bar that shows the choice and a list of rows into one picker. A row's choose signal goes
 * to the list; the list's setCurrentItemText then updates the bar and is passed on as
 * currentTextChanged. In the other direction, the list's setChooseState signal carries the chosen
 * text to the rows. Bar and list hold the same entries, so they are filled and cleared together.
 */
#include "Controls/GestureComboBox.h"

#include "Controls/ComboBoxBar.h"
#include "Controls/ComboBoxItem.h"
#include "Controls/ComboBoxView.h"
#include "Controls/FontHelper.h"

#include <QListWidget>

namespace {

// One sheet serves both the bar and the list, so a change to a rule here can show in either. The
// item height of 52px has to agree with kRowHeightPx.
QString PickerStyleSheet()
{
    return QStringLiteral(
               "QComboBox {             background-color:#666666;             border: 0px solid gray;  "
               "           border-radius: 4px;             padding: 0px 16px 0px 16px;             "
               "color:white;             }") +
           QStringLiteral(
               "QComboBox::drop-down {             background-color:#00000000;             "
               "subcontrol-origin: padding;             subcontrol-position: top right;             "
               "width: 20px;             border: 0px;             border-left-width: 0px;             "
               "border-left-color: darkgray;             border-left-style: solid;             "
               "border-top-right-radius: 3px;             border-bottom-right-radius: 3px;}") +
           QStringLiteral(
               "QComboBox::down-arrow {              padding: 0px 15px 0px 0px;              image: "
               "url(\":/icon/arrorRight@3x.png\");              width: 10;              height: 10;    "
               "          }") +
           QStringLiteral("QComboBox::down-arrow:on {                                        top: 0px;   "
                          "                                     left: 0px;}") +
           QStringLiteral(
               "QComboBox QAbstractItemView{                    border-bottom-right-radius: 4px;        "
               "            border-bottom-left-radius: 4px;                    background-color:#313341; "
               "                   border:0px solid gray;                    outline:0px;                "
               "    border-radius: 4px;                    }") +
           QStringLiteral("QComboBox QAbstractItemView::Item{                background:#666666;         "
                          "       height: 52px;                }") +
           QStringLiteral("QComboBox QAbstractItemView::Item:hover{                background:#777777;     "
                          "           }");
}

constexpr int kBarWidthPx = 190;
constexpr int kBarHeightPx = 32;
constexpr int kListWidthPx = 265;
constexpr int kRowHeightPx = 52;

} // namespace

GestureComboBox::GestureComboBox(QWidget* parent) : QWidget(parent)
{
    m_styleSheet = PickerStyleSheet();
    m_bar = new ComboBoxBar(this);
    m_bar->setFixedSize(kBarWidthPx, kBarHeightPx);
    m_bar->setStyleSheet(m_styleSheet);
    m_listBox = new ComboBoxView(this);
    // Needs the bar's fixed size from above: 190 + 10 puts the list at x = 200.
    m_listBox->move(m_bar->width() + 10, 0);
    m_listBox->setFixedWidth(kListWidthPx);
    m_listBox->setStyleSheet(m_styleSheet);
    QFont font(FontHelper::Instance().Family(), 15);
    // Replaces the 15 points given above, so the text is 14 pixels high whatever the screen's DPI.
    font.setPixelSize(14);
    m_bar->setFont(font);
    m_listBox->setFont(font);
    // The list was created later and would lie above the bar where the two overlap.
    m_bar->raise();
    connect(m_bar, &ComboBoxBar::clicked, m_listBox, &ComboBoxView::showPopup);
    connect(m_listBox, &ComboBoxView::setCurrentItemText, this, [this](const QString& text) {
        // The bar changes first, so a slot of currentTextChanged that asks currentText() meets the
        // new choice.
        m_bar->setCurrentText(text);
        emit currentTextChanged(text);
    });
}

void GestureComboBox::addItem(const QString& text)
{
    auto* row = new ComboBoxItem(text);
    connect(row, &ComboBoxItem::choose, m_listBox, &ComboBoxView::onChooseChanged);
    // One signal of the list reaches each row, so a choice is announced without the rows knowing
    // one another.
    connect(m_listBox, &ComboBoxView::setChooseState, row, &ComboBoxItem::setChooseState);
    QListWidget* list = m_listBox->List();
    // Constructed with the list as parent, the item appends itself to it.
    auto* item = new QListWidgetItem(list);
    // The rows are as high as the sheet's items, whatever the view computes for an empty text.
    item->setSizeHint(QSize(row->sizeHint().width(), kRowHeightPx));
    // Hands the row, created without a parent, over to the list.
    list->setItemWidget(item, row);
    m_bar->addItem(text);
}

void GestureComboBox::clear()
{
    m_listBox->clear();
    m_bar->clear();
}

void GestureComboBox::setCurrentText(const QString& text)
{
    // Emits the list's signal directly instead of going through a row's choose, so the rows are
    // told while the lambda that emits currentTextChanged does not run.
    emit m_listBox->setChooseState(text);
    m_bar->setCurrentText(text);
}

QString GestureComboBox::currentText() const
{
    return m_bar->currentText();
}
