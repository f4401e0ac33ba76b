#pragma once
// The "Select Device" view: one large picture button per connected device, from two sources,
// the camera catalogue (eight fixed buttons, shown while their entry is online) and the control
// centre's device pages (one button per page, rebuilt when the pages change). Choosing a
// button enters the device; when the number of visible buttons goes from none to one the view
// enters that device by itself. A 2000 ms poll re-reads the catalogue while the view waits.
//
// One instance per process (GetInstance), never destroyed; it is the parent of dialogs while the
// main window is hidden. GUI thread only.

#include "Camera/multiDevInf.h"
#include "Controls/HXWidgetBase.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>

class HXHomeWindow;
class IHXDeviceView;
class ImageText;
class QLabel;
class QScrollArea;
class SmartVerticalFlowLayout;

class MultiDevSel : public HXWidgetBase {
    Q_OBJECT
public:
    static MultiDevSel* GetInstance();

    // The window the view enters devices through (set by the window that hosts it).
    void setHomeWindow(HXHomeWindow* window);

    // Shows the catalogue buttons whose entry is online, updates the empty state and enters a
    // device when the visible count went from 0 to 1.
    void updateDeviceButtons();
    // The grid buttons visible relative to the view (right also while the view is hidden).
    int visibleDeviceCount() const;
    // Rebuilds the page buttons from the control centre's pages.
    void updateDeviceViews(QList<std::shared_ptr<IHXDeviceView>> views);
    // Re-enumerates the catalogue, then updateDeviceButtons on the instance.
    static void rescanDevices();
    // Enters the 5110 when online; otherwise tells the user to connect it by cable.
    void selectSpeakerphone5110();

    // The catalogue button of an entry (1 to 8), or null.
    ImageText* catalogueButton(enum_deviceInf type) const;
    // The page buttons, in grid order.
    QList<ImageText*> pageButtons() const;
    QTimer* pollTimer() { return &m_pollTimer; }

public slots:
    void checkDeviceList();
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CatalogueButton {
        enum_deviceInf type;
        ImageText* button;
    };

    MultiDevSel();
    void buildView();
    void addCatalogueButtons();
    void selectCatalogueEntry(enum_deviceInf type);
    void selectPage(const std::shared_ptr<IHXDeviceView>& view);
    void autoEnterDevice();
    void selectDeviceByProductCode(const QString& productCode, const QString& sn, const QString& version);
    void placeFreeLabels();
    void stopPolling();

    QPointer<HXHomeWindow> m_window;
    QList<CatalogueButton> m_catalogueButtons;
    QLabel* m_title = nullptr;
    QLabel* m_noDevice = nullptr;
    QLabel* m_emptyImage = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    SmartVerticalFlowLayout* m_grid = nullptr;
    QTimer m_pollTimer;
    int m_lastVisibleCount = 0;
    std::map<std::shared_ptr<IHXDeviceView>, ImageText*> m_pageButtons;
    mutable std::mutex m_pageButtonsLock;
};
