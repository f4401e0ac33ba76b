/*
 * Builds a scrolling list of language rows from a fixed table and keeps a single row checked. A
 * click travels from the row's sigChecked through the lambda in addItem(), which first moves the
 * check and then emits sigChangeLanguage with the code. The constructor adds the rows, places them
 * by hand and then checks the one that matches the configured language.
 */
#include "UI/Settings/HXSettingLanguageWidget.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/FontHelper.h"
#include "UI/Settings/HXSettingLanguageItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

namespace {

// The arrow buttons are sized to nothing, and the page areas share the track's colour, so only the
// handle stands out on the 3-pixel bar.
const char* const kScrollSheet =
    "QScrollArea{border: none; background: transparent;}\n"
    "QScrollArea > QWidget#qt_scrollarea_viewport{background: transparent;}\n"
    "QScrollBar:vertical{width: 3px; background: rgb(62, 62, 66); margin: 0px;}\n"
    "QScrollBar:horizontal{height: 3px; background: rgb(62, 62, 66); margin: 0px;}\n"
    "QScrollBar::handle:vertical, QScrollBar::handle:horizontal{background: rgb(104, 104, 104);}\n"
    "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover{background: rgb(158, 158, 158);}\n"
    "QScrollBar::add-line, QScrollBar::sub-line{width: 0px; height: 0px;}\n"
    "QScrollBar::add-page, QScrollBar::sub-page{background: rgb(62, 62, 66);}\n";

// Each row names its language in that language.
const std::pair<const char*, const char*> kLanguages[] = {
    {"English", "en-US"}, {"日本語", "ja-JP"}, {"Deutsch", "de-DE"},
    {"中文", "zh-CN"},    {"한국어", "ko-KR"}, {"繁體中文", "zh-TW"},
};

} // namespace

HXSettingLanguageWidget::HXSettingLanguageWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("HXSettingLanguageWidget");
    resize(623, 422);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName("widget");
    // The scroll area's rules sit in its parent's sheet: a sheet of its own would lose to this one's.
    body->setStyleSheet(QString("#widget{background-color: rgb(40, 42, 50);}\n") + kScrollSheet);
    grid->addWidget(body, 0, 0);
    m_title = new QLabel(body);
    m_title->setObjectName("label_title");
    m_title->setGeometry(180, 30, 271, 61);
    m_title->setStyleSheet("color: rgb(255, 255, 255);");
    m_title->setAlignment(Qt::AlignCenter);
    m_scrollArea = new QScrollArea(body);
    m_scrollArea->setObjectName("scrollArea");
    m_scrollArea->setGeometry(100, 120, 431, 231);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    // Made without a parent, because setWidget() below hands it over to the scroll area.
    auto* contents = new QWidget();
    contents->setObjectName("scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 431, 230);
    contents->setStyleSheet("background: transparent;");
    auto* contentsGrid = new QGridLayout(contents);
    contentsGrid->setObjectName("gridLayout_2");
    contentsGrid->setSpacing(0);
    contentsGrid->setContentsMargins(0, 0, 0, 0);
    m_center = new QWidget(contents);
    m_center->setObjectName("widget_center");
    contentsGrid->addWidget(m_center, 0, 0);
    m_scrollArea->setWidget(contents);
    onRetranslateUi();

    for (const auto& language : kLanguages)
        addItem(QString::fromUtf8(language.first), language.second);
    for (int i = 0; i < m_items.size(); ++i) {
        // No layout manages the rows, so each gets its size and place here: row 0 at y 0, row 5 at
        // y 400. This runs once, after the table's rows have been added.
        m_items[i]->resize(width(), 80);
        m_items[i]->move(0, 80 * i);
    }
    // Hand-placed children give their parent no size, so the height is set for them: six rows need
    // 480 pixels, more than the 231 of the scroll area, which therefore scrolls.
    m_center->setMinimumHeight(80 * m_items.size());

    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(40);
    font.setWeight(QFont::Bold);
    m_title->setFont(font);
    setWindowFlags(Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    // The first row is the fallback when the configured language is not in the table.
    setCurrentIndex(0);
    const QString current = AppConfig::GetLanguage();
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->languageCode() == current)
            setCurrentIndex(i);
    }
}

void HXSettingLanguageWidget::addItem(const QString& name, const QString& code)
{
    auto* item = new HXSettingLanguageItem(m_center);
    item->setup(name, false, true, code);
    const int index = m_items.size();
    // The captured index is the row's place in m_items, which holds as long as rows are only
    // appended. The check moves before the signal goes out, so a receiver already sees the new
    // choice.
    connect(item, &HXSettingLanguageItem::sigChecked, item, [this, index](QString chosen) {
        setCurrentIndex(index);
        emit sigChangeLanguage(chosen);
    }, Qt::DirectConnection);
    m_items.append(item);
}

void HXSettingLanguageWidget::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // Clearing every row first is what keeps the check single, since the rows know nothing of each
    // other. Setting the boxes from code emits no clicked, so no language change is reported.
    for (HXSettingLanguageItem* item : m_items)
        item->setChecked(false);
    m_items[index]->setChecked(true);
}

void HXSettingLanguageWidget::onRetranslateUi()
{
    // Only the title is translated; the row names stay in their own languages.
    m_title->setText(tr("Language"));
}
