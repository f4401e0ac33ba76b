/*
 * Lets the user pick the country the device is used in, from a searchable list or a button with
 * the recommended country, and saves the choice to user.ini. LoadRegionList fills a source model
 * from the country list, and the view shows it through a filter proxy. A click on a row or on the
 * button goes through switchRegionFinish, which moves the current mark, saves the region and
 * returns its abbreviation for the checkNetwork signal. Indexes kept in members belong to the
 * source model, while those from the view belong to the proxy, so they must not be mixed.
 */
#include "HXViews/CoreViews/AreaSelectWidget.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "Controls/RegionListDelegate.h"
#include "Controls/hxLIneEdit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QString kUserFile = QStringLiteral("user.ini");
// Used when the system's country is not in the country list. It has to be a key of that list
// itself, or the recommended button would show no country name.
const QString kFallbackRegion = QStringLiteral("United States");

// Read afresh on each call, so a language change takes effect at the next RetranslateUi. Any
// language without "zh-CN" gets the English names.
bool ChineseDisplay()
{
    return AppConfig::GetLanguage().contains(QLatin1String("zh-CN"));
}

// A key that readUserValue leaves untouched reads as an empty string, which LoadRegionList takes
// as "no region chosen yet".
QString ReadUser(const QString& key)
{
    QString value;
    CUtility::readUserValue(kUserFile, key, value);
    return value;
}

} // namespace

AreaSelectWidget::AreaSelectWidget(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("AreaSelectWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(16);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("NetSetupDetailLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_titleLabel);
    layout->addSpacing(16);

    auto* searchHolder = new QWidget(this);
    searchHolder->setObjectName(QStringLiteral("SearchHolder"));
    searchHolder->setFixedHeight(48);
    auto* searchRow = new QHBoxLayout(searchHolder);
    searchRow->setContentsMargins(16, 0, 0, 0);
    searchRow->setSpacing(0);
    auto* searchIcon = new QLabel(searchHolder);
    searchIcon->setFixedSize(24, 24);
    searchIcon->setScaledContents(true);
    searchIcon->setPixmap(QPixmap(QStringLiteral(":/icon/search.png")));
    searchRow->addWidget(searchIcon);
    searchRow->addSpacing(8);
    m_searchBox = new hxLIneEdit(searchHolder);
    m_searchBox->setFixedHeight(48);
    searchRow->addWidget(m_searchBox);
    layout->addWidget(searchHolder);
    layout->addSpacing(8);

    m_recommendButton = new HXButton(this);
    m_recommendButton->setObjectName(QStringLiteral("RecommendBtn"));
    m_recommendButton->setFixedHeight(48);
    layout->addWidget(m_recommendButton, 0, Qt::AlignLeft);

    m_regionList = new QListView(this);
    m_regionList->setObjectName(QStringLiteral("RegionList"));
    m_regionList->setFixedHeight(168);
    m_regionList->setDragEnabled(false);
    m_regionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_regionList->setMouseTracking(true);
    layout->addWidget(m_regionList);

    m_model = new QStandardItemModel(this);
    // The view does not take ownership of a delegate and this one has no parent, so the destructor
    // detaches and deletes it.
    m_delegate = new RegionListDelegate();
    m_filterModel = new QSortFilterProxyModel(this);
    m_filterModel->setSourceModel(m_model);
    m_filterModel->setFilterRole(kShownRole);
    m_filterModel->setDynamicSortFilter(true);
    m_regionList->setItemDelegate(m_delegate);
    m_regionList->setModel(m_filterModel);
    m_regionList->installEventFilter(this);

    connect(m_searchBox, &QLineEdit::textChanged, this, &AreaSelectWidget::setFilterFixed);
    connect(m_regionList, &QListView::clicked, this, &AreaSelectWidget::switchRegion);
    connect(m_recommendButton, &QPushButton::clicked, this, &AreaSelectWidget::onRecommendBtnClicked);

    // The countries must be loaded before RetranslateUi, which builds the rows from them and sets
    // the texts of the title, button and search box.
    m_countries = CUtility::getCountryList();
    RetranslateUi();
}

AreaSelectWidget::~AreaSelectWidget()
{
    m_regionList->setItemDelegate(nullptr);
    delete m_delegate;
}

QString AreaSelectWidget::ShownName(const QVariantMap& entry) const
{
    return entry.value(ChineseDisplay() ? QStringLiteral("chinese") : QStringLiteral("english")).toString();
}

// Rebuilds all rows in the display language. On first use it also saves a region: with the system
// locale "de_DE" and Germany in the list, it stores "Germany" and "DE".
void AreaSelectWidget::LoadRegionList()
{
    QString region = ReadUser(QStringLiteral("RegionToB"));
    const QLocale locale = QLocale::system();
    QString recommended = QLocale::countryToString(locale.country());
    if (!m_countries.contains(recommended))
        recommended = kFallbackRegion;
    if (region.isEmpty()) {
        region = recommended;
        // The country part of a name such as "en_US"; a locale without one (LANG=C) takes the
        // recommended region's own abbreviation.
        QString abbr = locale.name().mid(3);
        if (locale.country() == QLocale::AnyCountry || abbr.isEmpty())
            abbr = m_countries.value(recommended).toMap().value(QStringLiteral("abbr")).toString();
        CUtility::writeUserValue(kUserFile, QStringLiteral("RegionToB"), region);
        CUtility::writeUserValue(kUserFile, QStringLiteral("RegionAbbrToB"), abbr);
    }
    // A stored region that is not in the list gives an empty name here, and then no row is marked
    // as current.
    const QString selected = ShownName(m_countries.value(region).toMap());
    m_recommendedName = ShownName(m_countries.value(recommended).toMap());
    m_currentName = selected;
    m_previousName = selected;

    // Clearing the model invalidates every index into it, so the stored ones are dropped at the
    // same time.
    m_model->clear();
    m_indexByAbbr.clear();
    m_currentIndex = QModelIndex();
    for (auto it = m_countries.cbegin(); it != m_countries.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        auto* item = new QStandardItem;
        item->setData(ShownName(entry), kShownRole);
        item->setData(entry.value(QStringLiteral("english")).toString(), kEnglishRole);
        item->setData(entry.value(QStringLiteral("abbr")).toString(), kAbbrRole);
        // The item has a valid index only once it is in the model, so the index is read after
        // this. Later rows are appended behind it and leave it unchanged.
        m_model->appendRow(item);
        if (!selected.isEmpty() && ShownName(entry) == selected) {
            m_currentIndex = item->index();
            item->setData(QStringLiteral("isCurrent"), kCurrentRole);
        }
        m_indexByAbbr.insert(entry.value(QStringLiteral("abbr")).toString(), item->index());
    }
    // The view works on the proxy, so the source index is mapped first. A row hidden by the filter
    // maps to an invalid index and nothing scrolls.
    if (m_currentIndex.isValid())
        m_regionList->scrollTo(m_filterModel->mapFromSource(m_currentIndex), QAbstractItemView::PositionAtTop);
}

void AreaSelectWidget::RetranslateUi()
{
    // Comes first because it sets m_recommendedName, which the button text below needs.
    LoadRegionList();
    m_titleLabel->setText(tr("Please select the country where the device will be used"));
    m_recommendButton->setText(m_recommendedName + " (" + tr("Recommended") + ")");
    m_searchBox->setPlaceholderText(tr("Search") + "...");
}

void AreaSelectWidget::setFilterFixed(const QString& text)
{
    if (text.isEmpty()) {
        m_filterModel->setFilterFixedString(QString());
        return;
    }
    QString start = text;
    // The match is on the start of the name and case-sensitive, so English input is recased: "gER"
    // becomes "Ger" and finds "Germany". Chinese input is used as typed.
    if (!ChineseDisplay())
        start = text.left(1).toUpper() + text.mid(1).toLower();
    // The typed text stands for itself: "." or "(" match only themselves.
    m_filterModel->setFilterRegularExpression(QRegularExpression("^" + QRegularExpression::escape(start)));
}

void AreaSelectWidget::switchRegion(const QModelIndex& index)
{
    // Compares abbreviations because the clicked index is the proxy's and m_currentIndex the
    // source model's. Clicking the current region does nothing.
    if (index.data(kAbbrRole).toString() == m_indexByAbbr.key(m_currentIndex))
        return;
    // Must precede switchRegionFinish, which reads the chosen row from the view when it gets no
    // name.
    m_regionList->setCurrentIndex(index);
    emit checkNetwork(switchRegionFinish());
}

// Makes a region current, either the one with the given shown name or, for an empty name, the
// list's current row. A name that matches no entry leaves no current row and saves empty values.
QString AreaSelectWidget::switchRegionFinish(const QString& name)
{
    // Taken before m_currentName is overwritten below, so it holds the region being left.
    m_previousName = m_currentName;
    if (m_currentIndex.isValid())
        m_model->setData(m_currentIndex, QString(), kCurrentRole);
    QString shown;
    QString abbr;
    if (!name.isEmpty()) {
        shown = name;
        for (auto it = m_countries.cbegin(); it != m_countries.cend(); ++it) {
            const QVariantMap entry = it.value().toMap();
            if (ShownName(entry) == name) {
                abbr = entry.value(QStringLiteral("abbr")).toString();
                break;
            }
        }
    } else {
        const QModelIndex current = m_regionList->currentIndex();
        shown = current.data(kShownRole).toString();
        abbr = current.data(kAbbrRole).toString();
    }
    m_currentIndex = m_indexByAbbr.value(abbr);
    if (m_currentIndex.isValid())
        m_model->setData(m_currentIndex, QStringLiteral("isCurrent"), kCurrentRole);
    m_currentName = shown;
    // The English name is saved whatever the display language, because LoadRegionList looks the
    // stored value up as a key of the country list.
    CUtility::writeUserValue(kUserFile, QStringLiteral("RegionToB"), m_currentIndex.data(kEnglishRole).toString());
    CUtility::writeUserValue(kUserFile, QStringLiteral("RegionAbbrToB"), abbr);
    return abbr;
}

void AreaSelectWidget::RestoreRegion(const QString& name)
{
    // Saves the region and moves the mark as a click does, but emits no checkNetwork.
    switchRegionFinish(name);
}

void AreaSelectWidget::onRecommendBtnClicked()
{
    if (m_recommendedName == m_currentName)
        return;
    emit checkNetwork(switchRegionFinish(m_recommendedName));
    // The hosting message box presses its OK button on this title.
    setWindowTitle(QStringLiteral("OK"));
}

bool AreaSelectWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_regionList) {
        if (event->type() == QEvent::Enter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
    }
    // The event is passed on, so the list still handles its own enter and leave.
    return HXWidgetBase::eventFilter(watched, event);
}
