/*
 * Builds a warning popup in code and reports the user's choice when it is confirmed. Form creates
 * the widgets and sets their texts, and the dialog adds the fonts, the icon and the button
 * connections. The choice button only flips a flag and its icon; the flag goes out with
 * noNextClicked() when the OK button is pressed. Owners set the two tip texts after construction
 * and again after each retranslate(), which overwrites them.
 */
#include "Controls/hxWarningTipsWid.h"

#include "Controls/FontHelper.h"
#include "Controls/TipButtonStyle.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const char* const kRadioOff = ":/icon/radioOff@3x.png";
const char* const kRadioOn = ":/icon/radioOn@3x.png";

const char* const kNoNextStyle = "QPushButton{color: #FFF; background-color: transparent; border: none;}"
                                 "QPushButton:hover{color: #DDD;}"
                                 "QPushButton:pressed{color: #FFF;}";

// A row holding one widget between two expanding spacers.
QWidget* CentredRow(QWidget* parent, const char* name, QWidget* inner, int topMargin = 0)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, topMargin, 0, 0);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Callers create the inner widget without a parent, and from here on the row owns it.
    inner->setParent(row);
    layout->addWidget(inner);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QSpacerItem* RowGap(int heightPx)
{
    // The height is fixed, so the gap neither stretches nor shrinks with the rows around it.
    return new QSpacerItem(20, heightPx, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

} // namespace

// Holds plain pointers to widgets that Qt's parent chain under the dialog owns, so destroying the
// Form deletes none of them.
struct hxWarningTipsWid::Form {
    QLabel* icon = nullptr;
    QLabel* tips1 = nullptr;
    QLabel* tips2 = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* noNext = nullptr;
    QWidget* noNextArea = nullptr;

    void Build(QDialog* dialog);
    void Retranslate(QDialog* dialog);
};

void hxWarningTipsWid::Form::Build(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("hxWarningTipsWid");
    dialog->resize(600, 447);
    // The dialog itself is see-through, so only the panel with its rounded corners is seen.
    dialog->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto* outer = new QGridLayout(dialog);
    outer->setObjectName("gridLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The dialog always takes the layout's size hint and cannot be resized by the user. This
    // overrides the resize() above and makes the dialog shrink when the choice row is hidden.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* panel = new QWidget(dialog);
    panel->setObjectName("widget");
    panel->setStyleSheet("#widget{border-radius: 12px; background-color: #222;}");
    auto* grid = new QGridLayout(panel);
    grid->setObjectName("gridLayout_2");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    grid->addItem(RowGap(32), 0, 1);
    icon = new QLabel;
    icon->setObjectName("labelIcon");
    icon->setMinimumWidth(100);
    QWidget* iconRow = CentredRow(panel, "widget_4", icon);
    iconRow->setMinimumHeight(100);
    grid->addWidget(iconRow, 1, 1);
    grid->addItem(RowGap(16), 2, 1);
    tips1 = new QLabel(panel);
    tips1->setObjectName("labelTips1");
    // With the side columns of 32 pixels each, this minimum gives a dialog at least 600 pixels
    // wide (32 + 536 + 32).
    tips1->setMinimumWidth(536);
    tips1->setStyleSheet("color: #eb4f00;");
    tips1->setWordWrap(true);
    grid->addWidget(tips1, 3, 1);
    // One spacer is enough to give the left column its width in every row of the grid; the one in
    // row 5 does the same for the right column.
    grid->addItem(new QSpacerItem(32, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 0);
    grid->addItem(RowGap(16), 4, 1);
    tips2 = new QLabel(panel);
    tips2->setObjectName("labelTips2");
    tips2->setMinimumWidth(536);
    tips2->setStyleSheet("color: rgb(255, 255, 255);");
    tips2->setWordWrap(true);
    grid->addWidget(tips2, 5, 1);
    grid->addItem(new QSpacerItem(32, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 5, 2);
    grid->addItem(RowGap(40), 6, 1);
    ok = new QPushButton;
    ok->setObjectName("btnOK");
    ok->setMinimumSize(120, 40);
    ok->setStyleSheet(TipButtonStyle::Blue());
    grid->addWidget(CentredRow(panel, "widget_2", ok), 7, 1);
    noNext = new QPushButton;
    noNext->setObjectName("btnNoNext");
    noNext->setStyleSheet(kNoNextStyle);
    noNext->setIcon(QIcon(kRadioOff));
    // The gap of 16 pixels above the choice is a margin inside its row, not a row gap of the grid,
    // so it disappears together with the row.
    noNextArea = CentredRow(panel, "widgetBtnNoNextArea", noNext, 16);
    grid->addWidget(noNextArea, 8, 1);
    grid->addItem(RowGap(32), 9, 1);
    outer->addWidget(panel, 0, 0);
    // Comes last because it sets texts on widgets that must all exist by now.
    Retranslate(dialog);
}

void hxWarningTipsWid::Form::Retranslate(QDialog* dialog)
{
    // Form is not a QObject and has no tr() of its own, so the translation context is named in
    // each call.
    dialog->setWindowTitle(QCoreApplication::translate("hxWarningTipsWid", "Form"));
    noNext->setText(QCoreApplication::translate("hxWarningTipsWid", "No more pop-ups next time"));
    ok->setText(QCoreApplication::translate("hxWarningTipsWid", "Got it"));
    // Both tips fall back to a placeholder here, which stays visible until the owner calls
    // setTipText() and setSubTipText().
    tips1->setText(QCoreApplication::translate("hxWarningTipsWid", "TextLabel"));
    tips2->setText(QCoreApplication::translate("hxWarningTipsWid", "TextLabel"));
}

hxWarningTipsWid::hxWarningTipsWid(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Form>())
{
    m_form->Build(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt closes a popup when the user presses the mouse outside it. That way out does not pass
    // through onBtnOkClicked(), so noNextClicked() is not emitted.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(16);
    m_form->tips1->setFont(font);
    m_form->tips2->setFont(font);
    // The icon is made at three times its display size.
    const QPixmap icon(":/icon/mac12Warning@3x.png");
    // The division drops any remainder: a picture 300 pixels wide is shown at 100, and one of 301
    // as well. The scaled contents then fit the full picture into that size, which keeps it sharp
    // on dense screens.
    m_form->icon->setFixedSize(icon.width() / 3, icon.height() / 3);
    m_form->icon->setScaledContents(true);
    m_form->icon->setPixmap(icon);
    m_form->icon->setAlignment(Qt::AlignCenter);
    connect(m_form->ok, &QPushButton::clicked, this, &hxWarningTipsWid::onBtnOkClicked);
    connect(m_form->noNext, &QPushButton::clicked, this, &hxWarningTipsWid::onBtnNoNextClicked);
}

// Defined here, where Form is complete, because the unique_ptr in the header needs the full type
// to delete it.
hxWarningTipsWid::~hxWarningTipsWid() = default;

void hxWarningTipsWid::retranslate()
{
    m_form->Retranslate(this);
}

void hxWarningTipsWid::setTipText(const QString& text)
{
    m_form->tips1->setText(text);
}

void hxWarningTipsWid::setSubTipText(const QString& text)
{
    m_form->tips2->setText(text);
}

void hxWarningTipsWid::setNoNextVisible(bool visible)
{
    // Hides the whole row rather than the button alone, so that its margin and spacers take no
    // height either.
    m_form->noNextArea->setVisible(visible);
}

void hxWarningTipsWid::onBtnOkClicked(bool)
{
    // The dialog is closed before the signal goes out, so a receiver can open another window
    // without this popup in front. The signal is sent for either state of the choice.
    close();
    emit noNextClicked(m_noNext);
}

void hxWarningTipsWid::onBtnNoNextClicked(bool)
{
    // Nothing else changes the flag, so a dialog object that is shown again still has the choice
    // made before.
    m_noNext = !m_noNext;
    m_form->noNext->setIcon(QIcon(m_noNext ? kRadioOn : kRadioOff));
}
