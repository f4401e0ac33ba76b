#pragma once
// The region step of the network setup: a searchable list of the countries and regions of the
// built-in country list, from which the business region of the device-management platform is
// chosen. A choice is stored in user.ini ("RegionToB", "RegionAbbrToB") at once, and the page is
// asked to check that the chosen region's platform answers. The recommended region is the
// computer's own country. Made for one run of the setup; GUI thread.

#include "Controls/HXWidgetBase.h"

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

class HXButton;
class QLabel;
class QListView;
class QSortFilterProxyModel;
class QStandardItemModel;
class RegionListDelegate;
class hxLIneEdit;

class AreaSelectWidget : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kShownRole = Qt::UserRole;
    static constexpr int kEnglishRole = Qt::UserRole + 1;
    static constexpr int kAbbrRole = Qt::UserRole + 2;
    static constexpr int kCurrentRole = Qt::UserRole + 3;

    explicit AreaSelectWidget(QWidget* parent = nullptr);
    ~AreaSelectWidget() override;

    QString CurrentRegion() const { return m_currentName; }
    QString RecommendedRegion() const { return m_recommendedName; }
    // The current name differs from the one before the last switch.
    bool IsRegionChanged() const { return m_currentName != m_previousName; }
    // Switches back to (and stores) the region shown under that name.
    void RestoreRegion(const QString& name);
    // Reads the stored region (storing the recommended one on first use) and rebuilds the rows.
    void LoadRegionList();
    void RetranslateUi() override;

    hxLIneEdit* SearchBox() const { return m_searchBox; }
    HXButton* RecommendButton() const { return m_recommendButton; }
    QListView* RegionList() const { return m_regionList; }
    QSortFilterProxyModel* FilterModel() const { return m_filterModel; }

signals:
    void checkNetwork(QString areaAbbr);

public slots:
    void setFilterFixed(const QString& text);
    // A clicked row of the list (an index of the filter model).
    void switchRegion(const QModelIndex& index);
    // Makes the named region current (empty: the list's current row) and returns its abbreviation.
    QString switchRegionFinish(const QString& name = QString());
    void onRecommendBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ShownName(const QVariantMap& entry) const;

    hxLIneEdit* m_searchBox = nullptr;
    HXButton* m_recommendButton = nullptr;
    QListView* m_regionList = nullptr;
    QStandardItemModel* m_model = nullptr;
    RegionListDelegate* m_delegate = nullptr;
    QSortFilterProxyModel* m_filterModel = nullptr;
    QMap<QString, QVariant> m_countries;
    QMap<QString, QModelIndex> m_indexByAbbr;
    QPersistentModelIndex m_currentIndex;
    QString m_recommendedName;
    QString m_currentName;
    QString m_previousName;
    QLabel* m_titleLabel = nullptr;
};
