/*
 * Shows connected devices from two sources in one grid: the catalogue's fixed buttons, toggled by
 * online state, and page buttons rebuilt from the page list. updateDeviceButtons compares the
 * visible count with the previous one to decide on automatic entry, the title and the empty
 * picture. Entering a device, by click or automatically, stops the poll and hands over to the home
 * window; showing the view starts the poll again. The page button table is guarded by a mutex that
 * is not recursive, so it has to be released before anything that may rebuild or read the table is
 * called.
 */
#include "UI/MainWindow/MultiDevSel.h"

#include "Common/CUtility.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/IconPixmap.h"
#include "Controls/SmartVerticalFlowLayout.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/ImageText.h"
#include "AppUpdate/SparkDeal.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <atomic>

namespace {

constexpr int kButtonWidth = 256;
constexpr int kButtonHeight = 200;
constexpr int kCaptionMargin = 16;
constexpr int kPollMs = 2000;

// Cleared by the first page rebuild of the run.
std::atomic<bool> g_firstPageList{true};

struct CatalogueEntry {
    enum_deviceInf type;
    const char* image;
    bool scaled; // the "@3x" variant of the image
};

// Grid order.
const CatalogueEntry kCatalogue[] = {
    {DEVICE_5230, ":/image/5230.png", true}, {DEVICE_5110, ":/image/5110.png", true},
    {DEVICE_5114, ":/image/5114.png", true}, {DEVICE_5116, ":image/5116.png", true},
    {DEVICE_5232, ":/image/5232.png", true}, {DEVICE_5244, ":/image/5244.png", true},
    {DEVICE_5240, ":/icon/5240_device.png", false}, {DEVICE_5238, ":/icon3/img5238.png", false},
};

multiDevInf* Catalogue()
{
    return multiDevInf::GetInstance();
}

// Compares the whole code, case included: "A5110" gives DEVICE_5110, while a code not in the table
// gives DEVICE_NONE, which selectDeviceByProductCode then stores as the device type.
enum_deviceInf TypeOfProductCode(const QString& code)
{
    static const std::pair<const char*, enum_deviceInf> kCodes[] = {
        {"A6150", DEVICE_6150}, {"A6152", DEVICE_6152}, {"A5110", DEVICE_5110}, {"A5126", DEVICE_5126},
        {"A5120", DEVICE_5120}, {"A5248", DEVICE_5248}, {"A6154", DEVICE_6154}, {"A5236", DEVICE_5236},
    };
    for (const auto& entry : kCodes) {
        if (code == QLatin1String(entry.first))
            return entry.second;
    }
    return DEVICE_NONE;
}

} // namespace

MultiDevSel* MultiDevSel::GetInstance()
{
    // Made once, also when first calls race; lives until the process ends.
    static MultiDevSel* const instance = new MultiDevSel();
    return instance;
}

MultiDevSel::MultiDevSel() : HXWidgetBase(nullptr)
{
    setObjectName("MultiDevSel");
    buildView();
    // The timer is only prepared here; showEvent or a page rebuild that leaves no visible button
    // starts it.
    connect(&m_pollTimer, &QTimer::timeout, this, &MultiDevSel::checkDeviceList);
    m_pollTimer.setInterval(kPollMs);
}

// The window is held weakly, so its deletion turns the pointer null; that is why uses of it are
// guarded by a test.
void MultiDevSel::setHomeWindow(HXHomeWindow* window)
{
    m_window = window;
}

// The order matters: addCatalogueButtons needs the grid and the content widget, and RetranslateUi
// needs the title and both free labels.
void MultiDevSel::buildView()
{
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css") + ReadStyleSheet(":/QSS/QSS/DeviceSelectView.css"));

    m_grid = new SmartVerticalFlowLayout();
    m_grid->setAlignment(Qt::AlignLeft);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(16);
    m_grid->setMargin(0);
    m_grid->setContentsMargins(0, 72, 0, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setAttribute(Qt::WA_StyledBackground);
    m_scrollArea->setObjectName("DeviceSelectScrollArea");
    m_content = new HXWidgetBase();
    m_content->setLayout(m_grid);
    m_scrollArea->setWidget(m_content);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFixedWidth(800);
    m_content->setFixedWidth(800);

    auto* row = new QHBoxLayout();
    // Equal expanding spacers on both sides keep the fixed 800 px column centred in a wider view.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_scrollArea);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_title = new QLabel(this);
    m_title->setObjectName("Title0");
    m_title->setAlignment(Qt::AlignCenter);
    m_title->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 105, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addLayout(row);

    addCatalogueButtons();

    // This label and the empty picture are in no layout; placeFreeLabels positions them by hand.
    m_noDevice = new QLabel(this);
    m_noDevice->setObjectName("NoDeviceConnectedLabel");
    m_noDevice->setAlignment(Qt::AlignCenter);
    // The label is raised above the grid, so it has to let clicks through to buttons lying beneath
    // it.
    m_noDevice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noDevice->raise();

    // Only the size now; the picture is decoded when the empty state first shows.
    const QSize empty = QImageReader(QStringLiteral(":/image/empty@3x.png")).size();
    m_emptyImage = new QLabel(this);
    m_emptyImage->setObjectName("EmptyImageLabel");
    // The file holds three pixels per logical pixel: a 600 x 450 picture would get a 200 x 150
    // label.
    m_emptyImage->setFixedSize(empty.width() / 3, empty.height() / 3);
    SetFixedSizePictureDecodedAhead(m_emptyImage, QStringLiteral(":/image/empty@3x.png"));
    m_emptyImage->lower();
    m_emptyImage->hide();

    RetranslateUi();
}

void MultiDevSel::addCatalogueButtons()
{
    for (const CatalogueEntry& entry : kCatalogue) {
        auto* button = new ImageText(kButtonWidth, kButtonHeight, kCaptionMargin, m_content);
        button->setObjectName(QString("CatalogueButton%1").arg(static_cast<int>(entry.type)));
        // An explicit hide keeps the button from appearing together with its parent; only
        // updateDeviceButtons shows it, once its entry is online.
        button->hide();
        button->setCaption(Catalogue()->getDeviceInf(entry.type).fullName);
        const QString image = entry.scaled ? CUtility::getScaledImageName(entry.image, 3) : QString(entry.image);
        button->setPixmapUrl(image, true);
        m_grid->addWidget(button);
        const enum_deviceInf type = entry.type;
        connect(button, &ImageText::s_clicked, this, [this, type] { selectCatalogueEntry(type); });
        m_catalogueButtons.append({entry.type, button});
    }
}

ImageText* MultiDevSel::catalogueButton(enum_deviceInf type) const
{
    for (const CatalogueButton& entry : m_catalogueButtons) {
        if (entry.type == type)
            return entry.button;
    }
    return nullptr;
}

// The table is a map ordered by view pointer, so the grid is walked instead to get the order on
// screen. Catalogue buttons are in the grid too and drop out because they match no table entry. A
// grid item that is not an ImageText casts to null, which equals no stored button.
QList<ImageText*> MultiDevSel::pageButtons() const
{
    QList<ImageText*> buttons;
    std::lock_guard<std::mutex> lock(m_pageButtonsLock);
    for (int i = 0; i < m_grid->count(); ++i) {
        auto* button = qobject_cast<ImageText*>(m_grid->itemAt(i)->widget());
        for (const auto& entry : m_pageButtons) {
            if (entry.second == button)
                buttons.append(button);
        }
    }
    return buttons;
}

// Acts on the change in the visible count, not on the count alone. From 0 to 1 it enters the
// device and refreshes the title bar; from 2 to 1 it only refreshes the title bar, so unplugging
// one of two devices does not push the user into the other. An unchanged count causes neither.
void MultiDevSel::updateDeviceButtons()
{
    for (const CatalogueButton& entry : m_catalogueButtons)
        entry.button->setVisible(Catalogue()->isOnline(entry.type));
    m_grid->updateLayout();

    const int visible = visibleDeviceCount();
    const int previous = m_lastVisibleCount;
    // Stored before the window is called, so a nested call made during entry compares with the new
    // count and does not see the step from 0 to 1 again.
    m_lastVisibleCount = visible;
    if (previous == 0 && visible == 1) {
        autoEnterDevice();
        if (m_window)
            m_window->RefreshTitleBarButtonEnableStatus();
    } else if (visible != previous && m_window) {
        m_window->RefreshTitleBarButtonEnableStatus();
    }

    if (visible > 0) {
        m_title->show();
        m_emptyImage->hide();
    } else {
        if (previous != 0) {
            m_title->hide();
            m_emptyImage->show();
        }
        // Nothing to choose: the application-update check (only the first call starts it).
        SparkDeal::GetInstance()->AutoCheckUpdate();
    }
    // Counted afresh, since the entry above calls into the window, which may rebuild the buttons.
    // Up to two buttons are centred; from three on the grid is aligned left.
    m_grid->setAlignment(visibleDeviceCount() < 3 ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft);
}

int MultiDevSel::visibleDeviceCount() const
{
    int count = 0;
    for (int i = 0; i < m_grid->count(); ++i) {
        QWidget* widget = m_grid->itemAt(i)->widget();
        // Items without a widget are skipped. isVisibleTo ignores whether the view itself is
        // shown, so a button counts unless it, or a widget between it and the view, is hidden.
        if (widget && widget->isVisibleTo(this))
            ++count;
    }
    return count;
}

// Replaces the whole set of page buttons under the lock, then updates the window, the count and
// the poll after releasing it. The views are only read here, but each new button's click handler
// keeps its view alive.
void MultiDevSel::updateDeviceViews(QList<std::shared_ptr<IHXDeviceView>> views)
{
    bool networkEntryVisible = false;
    {
        std::lock_guard<std::mutex> lock(m_pageButtonsLock);
        for (const auto& entry : m_pageButtons) {
            entry.second->hide();
            m_grid->removeWidget(entry.second);
            // Later: the button may be the one whose click runs this rebuild.
            entry.second->deleteLater();
        }
        // These four entries take their online state from the page list here, so they are reset
        // first; a device whose page has gone would otherwise stay online.
        for (enum_deviceInf type : {DEVICE_6150, DEVICE_6152, DEVICE_6154, DEVICE_5236})
            Catalogue()->setOnline(type, false);
        m_pageButtons.clear();

        for (const auto& view : views) {
            if (!view)
                continue;
            const QString code = view->GetProductCode();
            if (code.contains("A6150"))
                Catalogue()->setOnline(DEVICE_6150, true);
            else if (code == "A6152")
                Catalogue()->setOnline(DEVICE_6152, true);
            else if (code == "A6154")
                Catalogue()->setOnline(DEVICE_6154, true);
            else if (code == "A5236")
                Catalogue()->setOnline(DEVICE_5236, true);
            // Tested after the online state is set: a hidden view marks its catalogue entry online
            // but gets no button.
            if (view->GetViewKind() == IHXDeviceView::HiddenView)
                continue;
            const QString parentInfo = view->GetUsbParentInfo();
            // An A5126 page gets no button of its own when an earlier button carries the same
            // non-empty parent info. Two such pages with parent "P1" share the first one's button;
            // two with empty parent info get one each.
            if (code == "A5126") {
                bool merged = false;
                for (const auto& entry : m_pageButtons) {
                    const QString other = entry.second->property("ParentInfo").toString();
                    merged = merged || (!other.isEmpty() && other == parentInfo);
                }
                if (merged)
                    continue;
            } else if (code == "A5120") {
                networkEntryVisible = true;
            }
            auto* button = new ImageText(kButtonWidth, kButtonHeight, kCaptionMargin, m_content);
            button->setObjectName("PageButton");
            button->hide();
            QString caption = view->GetDeviceName();
            // The button can stand for several merged parts, so the part names are cut out of the
            // caption wherever they occur: "Mic TX1" becomes "Mic ", with the space left in place.
            if (code == "A5126")
                caption.remove("RX").remove("TX1").remove("TX2");
            button->setCaption(caption);
            button->setPixmapUrl(view->GetDeviceImagePath(), true);
            // Read back by the merge test above when later pages in this loop are handled.
            button->setProperty("ParentInfo", parentInfo);
            m_pageButtons[view] = button;
            m_grid->addWidget(button);
            button->show();
            // The lambda owns a reference to the view, so the view lives at least until the button
            // is destroyed. With the button as context, the connection goes away with it.
            connect(button, &ImageText::s_clicked, button, [this, view] { selectPage(view); }, Qt::DirectConnection);
        }
    }
    m_grid->updateLayout();
    if (m_window) {
        // The entry is hidden first, so it disappears when no A5120 page got a button in this
        // rebuild.
        m_window->setNetworkConfigEntryVisible(false);
        if (networkEntryVisible)
            m_window->setNetworkConfigEntryVisible(true);
    }
    // exchange returns true exactly once, so the first rebuild shows its buttons but leaves the
    // count comparison, and with it automatic entry, to a later updateDeviceButtons call.
    if (!g_firstPageList.exchange(false))
        updateDeviceButtons();
    if (visibleDeviceCount() < 1)
        m_pollTimer.start(kPollMs);
    if (!views.isEmpty())
        SparkDeal::GetInstance()->AutoCheckUpdate();
}

void MultiDevSel::rescanDevices()
{
    Catalogue()->refreshOnlineDevices(true);
    GetInstance()->updateDeviceButtons();
}

void MultiDevSel::stopPolling()
{
    if (m_pollTimer.isActive())
        m_pollTimer.stop();
}

// Polling stops once a choice is made, so that a later change in the count does not enter another
// device by itself. showEvent resumes it when the view is shown again.
void MultiDevSel::selectCatalogueEntry(enum_deviceInf type)
{
    // The 5110, 5114 and 5116 are not in this group, so choosing them leaves the title bar's
    // commands as they are.
    const bool webcam = type == DEVICE_5230 || type == DEVICE_5232 || type == DEVICE_5240 || type == DEVICE_5238 ||
                        type == DEVICE_5244;
    if (webcam && m_window)
        m_window->setTitleBarCtrlEnabled(false);
    Catalogue()->setDeviceType(type);
    stopPolling();
    if (m_window)
        m_window->onSNormal(btnCtrl_normal);
}

// The reference points into the click handler of the button. Should the window rebuild the page
// buttons during this call, it stays valid because the old button is deleted later, not at once.
void MultiDevSel::selectPage(const std::shared_ptr<IHXDeviceView>& view)
{
    selectDeviceByProductCode(view->GetProductCode(), view->GetSN(), view->GetFirmwareVersion());
    stopPolling();
    if (m_window)
        m_window->SetCurrentDeviceView(view);
}

void MultiDevSel::selectSpeakerphone5110()
{
    if (Catalogue()->is5110Online()) {
        Catalogue()->setDeviceType(DEVICE_5110);
        stopPolling();
        if (m_window)
            m_window->onSNormal(btnCtrl_normal);
        return;
    }
    HXMessageBoxEx::Exec(this, tr("Warning"), tr("Connect Parleo R14 via a USB cable."), 4);
}

// Called when the visible count has just gone from 0 to 1. With only catalogue devices online it
// enters by a fixed priority; with exactly one page and no online entry it enters that page; with
// both it returns and leaves the choice to the user. It also does nothing while the solution page
// is shown.
void MultiDevSel::autoEnterDevice()
{
    if (m_window && m_window->isSolutionPageShown())
        return;
    bool hasPages = false;
    std::shared_ptr<IHXDeviceView> onlyPage;
    {
        // Only copies are taken under the lock; the shared pointer keeps the page alive after
        // release, even if the table is rebuilt meanwhile.
        std::lock_guard<std::mutex> lock(m_pageButtonsLock);
        hasPages = !m_pageButtons.empty();
        if (m_pageButtons.size() == 1)
            onlyPage = m_pageButtons.begin()->first;
    }
    int online = Catalogue()->getOnlineCount();
    // The 5236's entry is set online by its own page: alone, it is that page, not a second device
    // to choose from, and entering it selects its type (the title bar's mini mode needs it).
    if (online == 1 && Catalogue()->isOnline(DEVICE_5236) && onlyPage)
        online = 0;
    if (hasPages && online > 0)
        return;
    if (online > 0) {
        enum_deviceInf taken = DEVICE_NONE;
        // The list order is the priority: with both the 5232 and the 5110 online, the 5232 is
        // taken. The 5240 and 5238 are tried only when none of these and no 6150 is online.
        for (enum_deviceInf type : {DEVICE_5230, DEVICE_5232, DEVICE_5110, DEVICE_5244, DEVICE_5114, DEVICE_5116}) {
            if (Catalogue()->isOnline(type)) {
                taken = type;
                break;
            }
        }
        const bool headset = taken == DEVICE_NONE && Catalogue()->is6150Online();
        if (taken == DEVICE_NONE && !headset) {
            if (Catalogue()->is5240Online()) {
                qDebug().noquote() << "[deviceonline] 5240";
                taken = DEVICE_5240;
            } else if (Catalogue()->is5238Online()) {
                qDebug().noquote() << "[deviceonline] 5238";
                taken = DEVICE_5238;
            } else {
                // Something else is counted as online; the view stays open and keeps polling.
                return;
            }
        }
        // For the 6150 the window is called without changing the catalogue's current type.
        if (!headset)
            Catalogue()->setDeviceType(taken);
        if (m_window)
            m_window->onSNormal(btnCtrl_normal);
        stopPolling();
        return;
    }
    // Never call out while holding the table's lock: the window may rebuild the table.
    if (!onlyPage)
        return;
    if (m_window)
        m_window->SetCurrentDeviceView(onlyPage);
    selectDeviceByProductCode(onlyPage->GetProductCode(), onlyPage->GetSN(), onlyPage->GetFirmwareVersion());
    stopPolling();
}

// The serial number and version are written to user.ini next to the type change, so the file
// describes the last page device entered; catalogue choices do not touch it.
void MultiDevSel::selectDeviceByProductCode(const QString& productCode, const QString& sn, const QString& version)
{
    Catalogue()->setDeviceType(TypeOfProductCode(productCode));
    CUtility::writeUserValue("user.ini", "deviceSn", sn);
    CUtility::writeUserValue("user.ini", "deviceVer", version);
}

void MultiDevSel::checkDeviceList()
{
    updateDeviceButtons();
}

void MultiDevSel::RetranslateUi()
{
    m_title->setText(tr("Select Device"));
    m_noDevice->setText(tr("Please connect your device to the computer"));
    // A hidden page places them when it shows.
    if (isVisible())
        placeFreeLabels();
}

void MultiDevSel::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    // Positions depend on the label's size hint, and RetranslateUi skips placing while the view is
    // hidden, so a language change made meanwhile is caught up here.
    placeFreeLabels();
    if (!m_pollTimer.isActive())
        m_pollTimer.start(kPollMs);
}

void MultiDevSel::resizeEvent(QResizeEvent* event)
{
    HXWidgetBase::resizeEvent(event);
    placeFreeLabels();
}

// Must run again whenever the view's size or the text changes. In a view 1000 x 800 with a text
// hint of 300 x 20, the text goes to x = 350 and y = 740, leaving 40 px below it; the picture sits
// 10 px above the exact centre.
void MultiDevSel::placeFreeLabels()
{
    const QSize hint = m_noDevice->sizeHint();
    m_noDevice->resize(hint.width(), m_noDevice->height());
    m_noDevice->move((width() - hint.width()) / 2, height() - hint.height() - 40);
    m_emptyImage->move((width() - m_emptyImage->width()) / 2, (height() - m_emptyImage->height()) / 2 - 10);
}
