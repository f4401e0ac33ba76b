/*
 * Turns a usage event, given as an id, an operation and an optional value, into a complete
 * EventRecord and queues it for sending. Track looks the id up in a table built from the enums of
 * HXEventTrackType, turns the value into text and calls PostEvent, which fills the record on the
 * calling thread and passes it to EventPostThread. The device fields come either from CUtility or
 * from four strings stored in the tracker, a choice fixed at construction. Those strings are the
 * tracker's only changing state, and m_mutex guards them.
 */
#include "WebApi/HXEventTrackCommon.h"

#include "Common/CUtility.h"
#include "Common/MachineCodeReader.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/EventPostThread.h"
#include "WebApi/HXEventTrackType.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSysInfo>

#include <utility>

namespace {

struct CatalogueEntry {
    QString name;
    QString module;
};

// Every id of the catalogue; an id found in an earlier module is kept.
const QHash<int, CatalogueEntry>& Catalogue()
{
    // Built once, at the first lookup. Concurrent first callers wait for it, and the table is
    // constant afterwards, so lookups need no lock.
    static const QHash<int, CatalogueEntry> catalogue = [] {
        QHash<int, CatalogueEntry> entries;
        const QMetaObject& meta = HXEventTrackType::staticMetaObject;
        // Starting at enumeratorOffset() leaves out enums inherited from a base class.
        for (int e = meta.enumeratorOffset(); e < meta.enumeratorCount(); ++e) {
            const QMetaEnum module = meta.enumerator(e);
            for (int k = 0; k < module.keyCount(); ++k) {
                // Two keys may share a number: if one enum has A = 5 and a later one B = 5, id 5
                // stays A with the first enum's name. The order of declaration therefore decides.
                if (!entries.contains(module.value(k)))
                    entries.insert(module.value(k), {QString::fromLatin1(module.key(k)),
                                                     QString::fromLatin1(module.name())});
            }
        }
        return entries;
    }();
    return catalogue;
}

// The operating system as Qt names it; it does not change while the program runs.
const QString& SystemType()
{
    static const QString type = QSysInfo::productType();
    return type;
}

const QString& SystemVersion()
{
    static const QString version = QSysInfo::productVersion();
    return version;
}

} // namespace

HXEventTrackCommon::HXEventTrackCommon(bool useCurrentDevice, QObject* parent)
    : QObject(parent), m_useCurrentDevice(useCurrentDevice)
{
}

void HXEventTrackCommon::SetProductCode(QString productCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_productCode = std::move(productCode);
}

void HXEventTrackCommon::SetSn(QString sn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sn = std::move(sn);
}

void HXEventTrackCommon::SetDeviceId(QString deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceId = std::move(deviceId);
}

void HXEventTrackCommon::SetMac(QString mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mac = std::move(mac);
}

void HXEventTrackCommon::Track(int eventId, int operation, QVariant value)
{
    QString module;
    const QString name = GetEventName(eventId, module);
    const QString text = ValueText(value);
    qDebug() << "[Event Type]" << name;
    qDebug() << "[Event Oper]" << operation;
    // A structured value carries what the user typed (a comment, an e-mail address): its keys
    // go to the log, its texts only to the event.
    if (value.type() == QVariant::Map)
        qDebug() << "[Event Value] keys:" << value.toMap().keys();
    else
        qDebug() << "[Event Value]" << text;
    PostEvent(module, name, operation, text);
}

QString HXEventTrackCommon::GetEventName(int eventId, QString& module)
{
    const auto entry = Catalogue().constFind(eventId);
    if (entry == Catalogue().constEnd()) {
        module.clear();
        return QString();
    }
    module = entry->module;
    return entry->name;
}

QString HXEventTrackCommon::ValueText(const QVariant& value)
{
    // A plain string or number gives an empty map here and falls back to its own text.
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return value.toString();
    // toJson() indents its output, so a map with a = 1 ends as one line with four spaces before
    // the key. A line feed inside a text value is already escaped by the JSON writer, so the
    // removal below does not touch it.
    QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson();
    json.replace('\n', QByteArray());
    return QString::fromUtf8(json);
}

QJsonObject HXEventTrackCommon::BuildEventRecord(const QString& module, const QString& name,
                                                 int operation, const QString& valueText) const
{
    return Record(module, name, operation, valueText).ToJson();
}

void HXEventTrackCommon::PostEvent(const QString& module, const QString& name, int operation,
                                   const QString& valueText)
{
    EventPostThread::Instance().Post(Record(module, name, operation, valueText));
}

EventRecord HXEventTrackCommon::Record(const QString& module, const QString& name, int operation,
                                       const QString& valueText) const
{
    EventRecord record;
    record.country = CUtility::getRegionAbbr();
    record.sysType = SystemType();
    record.sysVersion = SystemVersion();
    record.userAgent = CUtility::getUserAgent();
    record.userId = AppWebApi::GetInstance()->UserId();
    record.uuid = MachineCodeReader::GetMachineCode();
    // With the current device, deviceId and mac keep the record's defaults, and the stored strings
    // are not read even if a setter was called.
    if (m_useCurrentDevice) {
        record.productCode = CUtility::getCurrentModelCode();
        record.sn = CUtility::GetInstance()->deviceSn();
    } else {
        // One lock covers all four copies, so no setter can change a string while it is being
        // read.
        std::lock_guard<std::mutex> lock(m_mutex);
        record.deviceId = m_deviceId;
        record.mac = m_mac;
        record.productCode = m_productCode;
        record.sn = m_sn;
    }
    record.module = module;
    record.name = name;
    record.time = CUtility::getTimestamp();
    record.type = QString::number(operation);
    record.valueString = valueText;
    return record;
}

void TrackEvent(int eventId, int operation, const QVariant& value)
{
    // Held by a plain pointer and never deleted, so no destructor runs for it at exit.
    static HXEventTrackCommon* const global = [] {
        auto* tracker = new HXEventTrackCommon(true);
        // Made on whichever thread reported first: it belongs to the main thread, which outlives it.
        if (QCoreApplication::instance())
            tracker->moveToThread(QCoreApplication::instance()->thread());
        return tracker;
    }();
    global->Track(eventId, operation, value);
}

std::shared_ptr<IEventTrack> CreateEventTrack(QString productCode, QString sn, QString deviceId,
                                              QString mac)
{
    // The identity is complete before the tracker is returned, so no other thread can see it half
    // filled.
    auto tracker = std::make_shared<HXEventTrackCommon>(false);
    tracker->SetProductCode(std::move(productCode));
    tracker->SetSn(std::move(sn));
    tracker->SetDeviceId(std::move(deviceId));
    tracker->SetMac(std::move(mac));
    return tracker;
}
