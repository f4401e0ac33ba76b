/*
 * Polls the device for its sub-units and shows them as cards. Each timer tick starts a pool job
 * unless one is under way; the job reads the device, then emits the reading while the strip still
 * exists. The strip receives its own signal queued, so cards are changed on its own thread: the
 * same serial numbers only get new version texts, a different set rebuilds the row. Jobs hold the
 * shared state and not the strip, and they take the device lock before the view lock.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"

#include "Common/HandOff.h"

#include "Controls/SubDeviceFirmwareInfoControl.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"

#include <HXDevice/SpeakerDevice5120.h>

#include <QHBoxLayout>
#include <QMetaType>
#include <QTimer>
#include <QtConcurrentRun>

#include <atomic>
#include <mutex>

namespace {

// Devices above this firmware answer the sub-unit list in one request.
const char* const kOneRequestSince = "2.0.6";

// A null device gives an empty reading. The map sorts by serial number, and a serial reported
// twice keeps its last version.
QMap<QString, QString> ReadSubUnits(const std::shared_ptr<SpeakerDevice5120>& device)
{
    QMap<QString, QString> reading;
    if (!device)
        return reading;
    const QString version = QString::fromLatin1(device->FirmwareVersion().c_str());
    // Firmware such as 2.0.7 is asked with 1, while 2.0.6 and older are asked with 0.
    const bool oneRequest = FirmwareVersionRule::IsVersionAbove(version, QLatin1String(kOneRequestSince));
    for (const auto& [serial, unitVersion] : device->GetSubDeviceVersions(oneRequest ? 1 : 0))
        reading.insert(QString::fromLatin1(serial.c_str()), QString::fromLatin1(unitVersion.c_str()));
    return reading;
}

} // namespace

// What a refresh shares with the strip; it outlives the strip while a refresh runs.
struct SubDevicesFirmwareInfoView::Shared {
    std::shared_ptr<SpeakerDevice5120> device;
    // Held while a refresh talks to the device.
    std::mutex deviceMutex;
    // Held while a reading is announced; the strip clears view under it when it goes.
    std::mutex viewMutex;
    // Null means that the strip is gone; read and written under viewMutex once jobs can run.
    SubDevicesFirmwareInfoView* view = nullptr;
    // Set when a job is started and cleared on each of its ways out.
    std::atomic<bool> busy{false};
};

SubDevicesFirmwareInfoView::SubDevicesFirmwareInfoView(QString imagePath,
                                                       std::shared_ptr<SpeakerDevice5120> device,
                                                       QWidget* parent)
    : HXWidgetBase(parent), m_imagePath(std::move(imagePath)), m_shared(std::make_shared<Shared>())
{
    setObjectName(QStringLiteral("SubDevicesFirmwareInfoView"));
    // A queued signal stores its arguments, so Qt must know the map type at run time.
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    m_shared->device = std::move(device);
    m_shared->view = this;
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    // The strip takes no height until a reading holds at least one sub-unit.
    setFixedHeight(0);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SubDevicesFirmwareInfoView::RefreshNow);
    HandOff::ConnectOwn(this, &SubDevicesFirmwareInfoView::subDevsNotify, &SubDevicesFirmwareInfoView::OnReading,
                        Qt::QueuedConnection);
    m_timer->start(kRefreshMs);
}

SubDevicesFirmwareInfoView::~SubDevicesFirmwareInfoView()
{
    m_timer->stop();
    // Waits for an announcement in progress, as the emit runs under this mutex. The device mutex
    // is left alone, so a slow device does not hold up destruction.
    std::lock_guard<std::mutex> lock(m_shared->viewMutex);
    m_shared->view = nullptr;
}

void SubDevicesFirmwareInfoView::SetRefreshInterval(int ms)
{
    if (ms != 0) {
        m_timer->start(ms);
        return;
    }
    // A reading already taken may still be announced after this returns, because the job emits
    // after it has released the device lock.
    m_timer->stop();
    // A refresh that is talking to the device finishes first.
    std::lock_guard<std::mutex> lock(m_shared->deviceMutex);
}

bool SubDevicesFirmwareInfoView::IsRefreshing() const
{
    return m_timer->isActive();
}

void SubDevicesFirmwareInfoView::RefreshNow()
{
    // The exchange tests and sets in one step. A tick during a job is dropped, not saved up: with
    // a 3 s period and a job of 7 s, the ticks at 3 s and 6 s do nothing.
    if (m_shared->busy.exchange(true))
        return;
    std::shared_ptr<Shared> shared = m_shared;
    QtConcurrent::run(HandOff::Post([shared] {
        QMap<QString, QString> reading;
        {
            std::lock_guard<std::mutex> device(shared->deviceMutex);
            {
                // Checked before the device is asked, to spare it a request nobody waits for. The
                // lock ends with this block, so the strip can be destroyed during the slow read.
                std::lock_guard<std::mutex> view(shared->viewMutex);
                if (!shared->view) {
                    shared->busy = false;
                    return;
                }
            }
            reading = ReadSubUnits(shared->device);
        }
        // Holding the lock across the emit keeps the strip alive until the signal is out. A
        // directly connected slot would run here, on the pool thread with the mutex held, so
        // receivers should be connected queued.
        std::lock_guard<std::mutex> view(shared->viewMutex);
        if (shared->view)
            emit shared->view->subDevsNotify(reading);
        shared->busy = false;
    }));
}

void SubDevicesFirmwareInfoView::OnReading(const QMap<QString, QString>& reading)
{
    // Keys are unique, so equal sizes with every key found mean the same set of sub-units.
    bool same = reading.size() == m_cards.size();
    for (auto it = reading.cbegin(); same && it != reading.cend(); ++it)
        same = m_cards.contains(it.key());
    // Keeping the cards of an unchanged set also keeps their loading animation, which a rebuild
    // would reset.
    if (same) {
        for (auto it = reading.cbegin(); it != reading.cend(); ++it)
            m_cards.value(it.key())->SetVersionText(it.value());
        return;
    }
    Rebuild(reading);
}

void SubDevicesFirmwareInfoView::Rebuild(const QMap<QString, QString>& reading)
{
    // Deleting a widget also takes it out of its layout, so no separate removal is needed.
    qDeleteAll(m_cards);
    m_cards.clear();
    qDeleteAll(m_fillers);
    m_fillers.clear();
    for (auto it = reading.cbegin(); it != reading.cend(); ++it) {
        auto* card = new SubDeviceFirmwareInfoControl(m_imagePath, it.key(), it.value(), this);
        card->SetLoadingVisible(false);
        card->setFixedHeight(kCardHeight);
        // A card is never narrower than its texts; the fillers give way to it.
        card->setMinimumWidth(card->minimumSizeHint().width());
        m_layout->addWidget(card, 1);
        m_cards.insert(it.key(), card);
    }
    if (reading.isEmpty()) {
        setFixedHeight(0);
        return;
    }
    setFixedHeight(kCardHeight);
    // Three sub-units get one filler; four or more get none.
    for (int i = m_cards.size(); i < kCardsShown; ++i) {
        auto* filler = new SubDeviceFirmwareInfoControl(QString(), QString(), QString(), this);
        filler->ShowPictureOnly();
        filler->setFixedHeight(kCardHeight);
        // With no minimum width and an ignored size hint, fillers shrink before the cards do.
        filler->setMinimumWidth(0);
        filler->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_layout->addWidget(filler, 1);
        m_fillers.append(filler);
    }
}

void SubDevicesFirmwareInfoView::MarkUpdatingByVersion(const QString& version, bool on)
{
    for (SubDeviceFirmwareInfoControl* card : m_cards)
        card->SetLoadingVisible(false);
    if (!on)
        return;
    // For version 2.1.0 a card at 2.0.9 is marked, while one at 2.1.0 stays as cleared above.
    for (SubDeviceFirmwareInfoControl* card : m_cards)
        if (FirmwareVersionRule::IsVersionAbove(version, card->VersionText()))
            card->SetLoadingVisible(true);
}

QList<SubDeviceFirmwareInfoControl*> SubDevicesFirmwareInfoView::Cards() const
{
    QList<SubDeviceFirmwareInfoControl*> cards = m_cards.values();
    cards.append(m_fillers);
    return cards;
}
