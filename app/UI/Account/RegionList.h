#pragma once
// The region page of the sign-in dialog: the searchable list of the countries of the built-in
// country list with the current region marked, the system's own country as the recommended
// region, the confirmation before a switch, and the switch itself, which reaches "user.ini"
// ("Region", "RegionAbbr"), the cached region, the service hosts and web APIs, the account page,
// the listeners of the region change and the policy addresses. "RegionAbbr" is always the
// abbreviation of the entry stored as "Region". The search matches the start of the shown name,
// its text taken literally.

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>

class QSortFilterProxyModel;
class QStandardItemModel;
class RegionListDelegate;
class hxLogin;

class RegionList : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownRole = Qt::UserRole;
    static constexpr int kEnglishRole = Qt::UserRole + 1;
    static constexpr int kAbbrRole = Qt::UserRole + 2;
    static constexpr int kCurrentRole = Qt::UserRole + 3;

    explicit RegionList(hxLogin& dialog);
    ~RegionList() override;

    // Sets up the model, the filter and the list's connections; the rows come with retranslate.
    void init();
    // Re-reads the stored region (writing the recommended one on the first start), the texts
    // of the region buttons, and rebuilds the rows in the display language.
    void retranslate();
    // Without the dialog, what its retranslation settles beyond it: the recommended region
    // stored on the first start, and a second later the account page's region in the display
    // language (unless the dialog was made meanwhile and passes on its own).
    static void settleWithoutDialog();

    void setFilterFixed();
    void switchRegion(const QModelIndex& index);
    void setRecommendRegion();
    void switchRegionFinish(const QString& name);

    QString currentRegion() const { return m_currentRegion; }
    QString recommendedRegion() const { return m_recommendedRegion; }
    QStandardItemModel* model() const { return m_regionModel; }
    QSortFilterProxyModel* proxy() const { return m_regionProxy; }

private:
    void askToSwitch();
    void onSwitchConfirmed();
    // The entry of the country list with this abbreviation; empty when none.
    QVariantMap entryByAbbr(const QString& abbr) const;
    QString shownName(const QVariantMap& entry) const;
    static bool isChineseDisplay();

    hxLogin& m_dialog;
    QStandardItemModel* m_regionModel = nullptr;
    RegionListDelegate* m_regionDelegate = nullptr;
    QSortFilterProxyModel* m_regionProxy = nullptr;
    QMap<QString, QVariant> m_countryMap;
    QMap<QString, QModelIndex> m_regionIndexByAbbr;
    QPersistentModelIndex m_currentRegionIndex;
    QString m_recommendedRegion;
    QString m_currentRegion;
    std::atomic<bool> m_recommendPending{false};
};
