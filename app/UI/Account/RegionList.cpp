/*
 * Keeps the country list of the sign-in dialog and carries out a change of region. SettleRegion
 * works out the stored and the recommended region, for settleWithoutDialog and retranslate alike.
 * init builds the model, filter and connections and has to run before retranslate, which fills the
 * rows. A click on a row or the recommended region leads to a question; its confirmation ends in a
 * switch, and m_recommendPending tells which of the two was asked about. Rows hold the shown name,
 * English name and abbreviation under separate roles, so what is stored does not depend on the
 * display language.
 */
#include "UI/Account/RegionList.h"

#include "UI/Account/AccountWidgets.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "ui_LoginWid.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/EventModels.h"
#include "Controls/HXTipWidget.h"
#include "Controls/RegionListDelegate.h"
#include "Startup/HelmixConnect.h"
#include "Startup/InitWebApi.h"
#include "WebApi/ServiceHosts.h"

#include <HXEventBus/EventBus.h>

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

namespace {

const QString kUserFile = QStringLiteral("user.ini");
// The region of a system whose locale names no listed country (also under LANG=C).
const QString kFallbackRegion = QStringLiteral("United States");
const QString kFallbackAbbr = QStringLiteral("US");

QString StoredRegion()
{
    QString region;
    CUtility::readUserValue(kUserFile, QStringLiteral("Region"), region);
    return region;
}

// Into "user.ini" and the cached region.
void StoreRegion(const QString& englishName, const QString& abbr)
{
    // The English name is the key by which SettleRegion finds the entry again, in whatever
    // language the list is shown.
    CUtility::writeUserValue(kUserFile, QStringLiteral("Region"), englishName);
    CUtility::writeUserValue(kUserFile, QStringLiteral("RegionAbbr"), abbr);
    CUtility::setRegionAbbr(abbr);
}

bool ChineseDisplay()
{
    return AppConfig::GetLanguage().contains(QLatin1String("zh-CN"));
}

// The list's Chinese name in Chinese, else the English name translated like every other text
// (the English name stays what is stored).
QString ShownName(const QVariantMap& entry)
{
    if (ChineseDisplay())
        return entry.value(QStringLiteral("chinese")).toString();
    const QByteArray english = entry.value(QStringLiteral("english")).toString().toUtf8();
    return english.isEmpty() ? QString() : QCoreApplication::translate("RegionNames", english.constData());
}

QVariantMap EntryByAbbr(const QMap<QString, QVariant>& countries, const QString& abbr)
{
    // Without this check an entry lacking an abbreviation would match an empty code. The locale
    // name "C" has no part after "_", so it ends here and SettleRegion takes the fallback region.
    if (abbr.isEmpty())
        return QVariantMap();
    for (auto it = countries.cbegin(); it != countries.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        if (entry.value(QStringLiteral("abbr")).toString() == abbr)
            return entry;
    }
    return QVariantMap();
}

struct SettledRegion {
    QString current;     // shown name of the stored region
    QString recommended; // shown name of the locale's region
};

// Reads the stored region, storing the recommended one on the first start.
SettledRegion SettleRegion(const QMap<QString, QVariant>& countries)
{
    QString region = StoredRegion();
    // The recommended region: the entry of the locale's country code ("en_US" gives "US").
    const QVariantMap recommended = EntryByAbbr(countries, QLocale::system().name().section(QLatin1Char('_'), 1, 1));
    const QString recommendedEnglish =
        recommended.isEmpty() ? kFallbackRegion : recommended.value(QStringLiteral("english")).toString();
    if (region.isEmpty()) {
        region = recommendedEnglish;
        // The map is looked up by English name. If that finds no entry, or one without an
        // abbreviation, the fallback code is used, so the first start does not store an empty one.
        QString abbr = countries.value(region).toMap().value(QStringLiteral("abbr")).toString();
        if (abbr.isEmpty())
            abbr = kFallbackAbbr;
        StoreRegion(region, abbr);
    }
    const QVariantMap recommendedEntry = countries.value(recommendedEnglish).toMap();
    // A stored region that the list does not hold gives an empty current name; the recommended one
    // falls back to its untranslated English name instead.
    return {ShownName(countries.value(region).toMap()),
            recommendedEntry.isEmpty() ? recommendedEnglish : ShownName(recommendedEntry)};
}

} // namespace

void RegionList::settleWithoutDialog()
{
    // Settling runs at once, so the first start stores its region before the timer fires; only the
    // account page waits. The name is captured by value because this function has long returned by
    // then.
    const QString shown = SettleRegion(CUtility::getCountryList()).current;
    QTimer::singleShot(1000, QCoreApplication::instance(), [shown] {
        // A dialog made meanwhile passes on its own region.
        if (!hxLogin::ExistingInstance())
            hxLoginInf::SetRegionShown(shown);
    });
}

RegionList::RegionList(hxLogin& dialog) : m_dialog(dialog)
{
}

// The dialog's form must still exist here if init has run. The proxy is not deleted, as the list
// view is its parent and frees it; without init both pointers are null and deleting them does
// nothing.
RegionList::~RegionList()
{
    // The list (freed later with the dialog) must not keep the delegate going now.
    if (m_regionDelegate)
        m_dialog.form()->listViewRecommend->setItemDelegate(nullptr);
    delete m_regionModel;
    delete m_regionDelegate;
}

bool RegionList::isChineseDisplay()
{
    return ChineseDisplay();
}

QString RegionList::shownName(const QVariantMap& entry) const
{
    return ShownName(entry);
}

QVariantMap RegionList::entryByAbbr(const QString& abbr) const
{
    return EntryByAbbr(m_countryMap, abbr);
}

// Meant to run once: a second call would double the connections, and one confirmation would then
// switch twice. Typing and clicks go to the dialog's slots; only the confirmation of the question
// comes straight to this object.
void RegionList::init()
{
    Ui::LoginWid& ui = *m_dialog.form();
    m_regionModel = new QStandardItemModel();
    m_regionDelegate = new RegionListDelegate();
    m_regionProxy = new QSortFilterProxyModel(ui.listViewRecommend);
    m_regionProxy->setSourceModel(m_regionModel);
    // Rows have no display text of their own, so the filter has to be pointed at the role that
    // holds the shown name.
    m_regionProxy->setFilterRole(kShownRole);
    m_regionProxy->setDynamicSortFilter(true);
    ui.listViewRecommend->setItemDelegate(m_regionDelegate);
    ui.listViewRecommend->setModel(m_regionProxy);
    ui.listViewRecommend->setDragEnabled(false);
    ui.listViewRecommend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.listViewRecommend->setAttribute(Qt::WA_MouseTracking);
    ui.listViewRecommend->setMouseTracking(true);

    connect(ui.lineEditSearch, &QLineEdit::textChanged, &m_dialog, &hxLogin::setFilterFixed);
    connect(ui.listViewRecommend, &QListView::clicked, &m_dialog, &hxLogin::switchRegion);
    connect(m_dialog.tipRegion(), &HXTipWidget::sigRight, this, &RegionList::onSwitchConfirmed);
    connect(ui.btnSignUpRegion, &QPushButton::clicked, &m_dialog, &hxLogin::openRegionPage);
    m_countryMap = CUtility::getCountryList();
}

void RegionList::retranslate()
{
    if (!m_regionModel)
        return;
    Ui::LoginWid& ui = *m_dialog.form();
    const SettledRegion settled = SettleRegion(m_countryMap);
    const QString shown = settled.current;
    m_recommendedRegion = settled.recommended;
    m_currentRegion = shown;
    ui.btnRegion->setText(shown + ">>");
    ui.btnRecommend->setText(m_recommendedRegion);
    ui.labelRegionValue->setText(shown);
    // The region current when the timer fires: a switch meanwhile must not be overwritten.
    QTimer::singleShot(1000, &m_dialog, [this] { hxLoginInf::SetRegionShown(m_currentRegion); });

    // The stored indexes point at rows that are removed here, so they are dropped along with them
    // and collected anew below.
    m_regionModel->clear();
    m_regionIndexByAbbr.clear();
    m_currentRegionIndex = QModelIndex();
    for (auto it = m_countryMap.cbegin(); it != m_countryMap.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        auto* item = new QStandardItem();
        item->setData(shownName(entry), kShownRole);
        item->setData(entry.value(QStringLiteral("english")), kEnglishRole);
        item->setData(entry.value(QStringLiteral("abbr")), kAbbrRole);
        m_regionModel->appendRow(item);
        // An item has a valid index only once it is in the model. Rows are only appended, so the
        // plain indexes kept by abbreviation stay right until the next rebuild.
        const QModelIndex index = item->index();
        if (!shown.isEmpty() && shownName(entry) == shown) {
            m_currentRegionIndex = index;
            item->setData(QStringLiteral("isCurrent"), kCurrentRole);
        }
        m_regionIndexByAbbr.insert(entry.value(QStringLiteral("abbr")).toString(), index);
    }
}

void RegionList::setFilterFixed()
{
    const QString text = m_dialog.form()->lineEditSearch->text();
    if (text.isEmpty()) {
        m_regionProxy->setFilterFixedString(QString());
        return;
    }
    // Matching is case-sensitive, so outside Chinese the text is brought to a leading capital and
    // lower case: "fRA" becomes "Fra" and the pattern "^Fra".
    QString start = text;
    if (!isChineseDisplay())
        start = text.toLower().replace(0, 1, text.left(1).toUpper());
    // The typed text stands for itself: "." or "(" match only themselves.
    m_regionProxy->setFilterRegularExpression(QRegularExpression("^" + QRegularExpression::escape(start)));
}

void RegionList::switchRegion(const QModelIndex& index)
{
    // The clicked index belongs to the proxy and the current one to the source model, so the two
    // are compared by abbreviation, not as indexes.
    if (index.data(kAbbrRole).toString() == m_currentRegionIndex.data(kAbbrRole).toString())
        return;
    // A question about the recommended region that was not confirmed leaves the flag set; without
    // this reset, confirming the clicked row would switch to the recommended region.
    m_recommendPending.exchange(false);
    askToSwitch();
}

void RegionList::setRecommendRegion()
{
    if (m_recommendedRegion == m_currentRegion)
        return;
    m_recommendPending.exchange(true);
    askToSwitch();
}

void RegionList::askToSwitch()
{
    const LoginMessages& texts = m_dialog.messages();
    AccountWidgets::Ask(m_dialog.tipRegion(), texts.regionQuestion, texts.cancel, texts.switchRegion);
}

void RegionList::onSwitchConfirmed()
{
    // Reads and clears the flag in one step, so it serves a single confirmation. An empty name
    // stands for the row selected in the list.
    if (m_recommendPending.exchange(false))
        m_dialog.switchRegionFinish(m_dialog.form()->btnRecommend->text());
    else
        m_dialog.switchRegionFinish(QString());
}

void RegionList::switchRegionFinish(const QString& name)
{
    Ui::LoginWid& ui = *m_dialog.form();
    // The old row loses its mark before the index moves on, else two rows would be marked as
    // current.
    if (m_currentRegionIndex.isValid())
        m_regionModel->setData(m_currentRegionIndex, QString(), kCurrentRole);

    QString shown = name;
    QString abbr;
    if (name.isEmpty()) {
        const QModelIndex clicked = ui.listViewRecommend->currentIndex();
        shown = clicked.data(kShownRole).toString();
        abbr = clicked.data(kAbbrRole).toString();
    } else {
        // The button supplies only a shown name, so the abbreviation is searched for by it;
        // without a match it stays empty and the lookup below gives an invalid index.
        for (auto it = m_countryMap.cbegin(); it != m_countryMap.cend(); ++it) {
            const QVariantMap entry = it.value().toMap();
            if (shownName(entry) == name) {
                abbr = entry.value(QStringLiteral("abbr")).toString();
                break;
            }
        }
    }
    m_currentRegionIndex = m_regionIndexByAbbr.value(abbr);
    QString english;
    if (m_currentRegionIndex.isValid()) {
        m_regionModel->setData(m_currentRegionIndex, QStringLiteral("isCurrent"), kCurrentRole);
        english = m_currentRegionIndex.data(kEnglishRole).toString();
    } else {
        abbr.clear(); // no entry: nothing that "Region" could name
    }
    m_currentRegion = shown;
    ui.labelRegionValue->setText(shown);
    ui.btnRegion->setText(shown + ">>");

    ui.EditEmail->clear();
    m_dialog.passwordField()->clear();
    m_dialog.setLoginType(0);
    // The new region is stored and cached before the hosts, web APIs and listeners are dealt with,
    // so whichever of them reads it gets the new value.
    StoreRegion(english, abbr);
    SetRegion(abbr);
    InitWebApi();
    hxLoginInf::SetRegionShown(shown);
    m_dialog.switchPage(m_dialog.returnPage());
    emit m_dialog.regionChanged(abbr);
    EventModels::RegionChangedEvent event;
    event.SetSender(&m_dialog);
    event.Region = abbr;
    EventBus::Global().Publish(event);
    if (HelmixConnect* documents = HelmixConnect::GetInstance())
        documents->requestPolicy(0);
    // Has to follow the clearing of the sign-in fields above, or what it restores would be wiped
    // again.
    m_dialog.restoreAccount();
    ui.EditEmailSign->clear();
    m_dialog.signUpCodeField()->clear();
    ui.EditPasswordConfirmSign->clear();
    qInfo().noquote() << "[region] switched to" << abbr;
}
