/*
 * Pins down the JSON form of the request and device records: the keys they write and how they read
 * absent keys, wrong types and arrays. Reading changes a record in place, so several tests fill
 * fields with old values first to tell a kept value from a cleared one. Compact turns a record
 * into bytes through the Json::IJsonObject interface. As QJsonObject keeps its keys sorted, the
 * expected texts list them in that order and are compared byte for byte.
 */
#include "ConfigManager/AppVersionRequest.h"
#include "ConfigManager/DeviceInfo.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "ConfigManager/DongleConnectRecord.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "ConfigManager/UploadLogRequestOther.h"

#include "hxtest/QtTestMain.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

namespace {

// Text that does not parse, or whose root is not an object, gives an empty object, so a typo in a
// test's JSON would look like absent keys.
QJsonObject Object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// Takes the interface, so one helper serves all the models. The object starts empty, so the result
// holds just what ToJson wrote.
QByteArray Compact(const Json::IJsonObject& model)
{
    QJsonObject object;
    model.ToJson(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class JsonModelsTest : public QObject {
    Q_OBJECT
private slots:
    void writersWriteEveryKey();
    void deviceInfoReadsPresentKeysWithTheirConversions_data();
    void deviceInfoReadsPresentKeysWithTheirConversions();
    void theBindingRequestReadsItsDeviceListOnlyFromAnArray_data();
    void theBindingRequestReadsItsDeviceListOnlyFromAnArray();
    void readersLeaveAbsentKeysAndEmptyWrongTypes();
    void arrayFormsReadIntoOneRecordAndAppendOne();
    void aDeviceWritesWhatItHoldsNotWhatItRead_data();
    void aDeviceWritesWhatItHoldsNotWhatItRead();
    void aPairingRecordReadsPresentTextsAndWritesAllThree_data();
    void aPairingRecordReadsPresentTextsAndWritesAllThree();
};

// Fields that were never set must still appear, as an empty text, 0, false or an empty array,
// instead of being left out.
void JsonModelsTest::writersWriteEveryKey()
{
    AppInfoModels::AppVersionRequest version;
    version.system_version = "12";
    version.system_type = "win";
    version.guid = "G";
    version.software_version = "2.5.9";
    version.uid = "u1";
    QCOMPARE(Compact(version),
             QByteArray(R"({"device_sn":"","firmware_version":"","guid":"G","product_code":"",)"
                        R"("software_version":"2.5.9","system_type":"win","system_version":"12","uid":"u1"})"));

    DeviceWebModels::UploadLogRequestOther other;
    other.os_version = "linux 12";
    QCOMPARE(Compact(other), QByteArray(R"({"email":"","os_version":"linux 12"})"));

    DeviceWebModels::DeviceInfoRequest request;
    request.terminal_id = "T";
    // The member devices is written under the key "device", and an empty list still gives an
    // array.
    QCOMPARE(Compact(request), QByteArray(R"({"device":[],"terminal_id":"T"})"));
    DeviceWebModels::DeviceInfo device;
    device.device_sn = "S";
    device.link_time = 1700000000;
    // The same device twice gives two elements; nothing is merged by serial number.
    request.devices = {device, device};
    QCOMPARE(Compact(request),
             QByteArray(R"({"device":[)"
                        R"({"active_time":0,"device_mac":"","device_sn":"S","firmware_version":"","is_active":false,"link_time":1700000000,"product_code":""},)"
                        R"({"active_time":0,"device_mac":"","device_sn":"S","firmware_version":"","is_active":false,"link_time":1700000000,"product_code":""}],)"
                        R"("terminal_id":"T"})"));

    HXDeviceInfo info;
    info.SN = "S";
    QCOMPARE(Compact(info), QByteArray(R"({"FWVersion":"","Mac":"","Name":"","ProductCode":"","SN":"S"})"));
}

void JsonModelsTest::deviceInfoReadsPresentKeysWithTheirConversions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qlonglong>("linkTime");
    QTest::addColumn<qlonglong>("activeTime");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("sn");

    // Before reading: link_time 5, active_time 6, is_active true, device_sn "old".
    QTest::newRow("absent keys keep their values") << QByteArray("{}") << 5LL << 6LL << true << "old";
    // 1700000000123 does not fit into 32 bits, so a narrower conversion would show. The 0 and the
    // false prove that a present key replaces the old value even when it equals a default.
    QTest::newRow("numbers and flags") << QByteArray(R"({"link_time":1700000000123,"active_time":0,"is_active":false,"device_sn":"S"})")
                                       << 1700000000123LL << 0LL << false << "S";
    // "42" is converted to a number, while "x" is none and gives 0 instead of keeping the old 6.
    QTest::newRow("times from numeric text") << QByteArray(R"({"link_time":"42","active_time":"x"})") << 42LL << 0LL
                                             << true << "old";
    // Flags and texts are not converted: "true" as a text gives false and 12 gives an empty serial
    // number. A null counts as present, so link_time becomes 0, while the absent active_time stays
    // 6.
    QTest::newRow("wrong types") << QByteArray(R"({"is_active":"true","device_sn":12,"link_time":null})") << 0LL << 6LL
                                 << false << "";
    // Beyond the 64-bit range: the nearest end, so that the value writes and reads back as itself.
    QTest::newRow("numbers beyond the range")
        << QByteArray(R"({"link_time":9223372036854775807,"active_time":-1e300})")
        << std::numeric_limits<qlonglong>::max() << std::numeric_limits<qlonglong>::min() << true << "old";
    // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, and -9223372036854775808
    // is -2^63. A double holds both exactly, so they must come through unchanged.
    QTest::newRow("the largest numbers within it")
        << QByteArray(R"({"link_time":9223372036854774784,"active_time":-9223372036854775808})")
        << 9223372036854774784LL << std::numeric_limits<qlonglong>::min() << true << "old";
}

void JsonModelsTest::deviceInfoReadsPresentKeysWithTheirConversions()
{
    QFETCH(QByteArray, json);
    QFETCH(qlonglong, linkTime);
    QFETCH(qlonglong, activeTime);
    QFETCH(bool, active);
    QFETCH(QString, sn);
    DeviceWebModels::DeviceInfo device;
    device.link_time = 5;
    device.active_time = 6;
    device.is_active = true;
    device.device_sn = "old";
    device.FromJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(qlonglong(device.link_time), linkTime);
    QCOMPARE(qlonglong(device.active_time), activeTime);
    // What was read writes out and reads back the same.
    QJsonObject written;
    device.ToJson(written);
    // A new record without the old values, so what it holds after reading can come only from the
    // written JSON.
    DeviceWebModels::DeviceInfo again;
    again.FromJson(written);
    QCOMPARE(qlonglong(again.link_time), linkTime);
    QCOMPARE(qlonglong(again.active_time), activeTime);
    QCOMPARE(device.is_active, active);
    QCOMPARE(device.device_sn, sn);
}

void JsonModelsTest::theBindingRequestReadsItsDeviceListOnlyFromAnArray_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QString>("terminal");
    QTest::newRow("array") << QByteArray(R"({"device":[{"device_sn":"a"},{"device_sn":"b"}],"terminal_id":"T"})")
                           << QStringList{"a", "b"} << "T";
    // The 1 is not dropped but takes a place as a device with an empty serial number, so the list
    // keeps the length of the array.
    QTest::newRow("non-object elements read as empty devices") << QByteArray(R"({"device":[1,{"device_sn":"b"}]})")
                                                                << QStringList{"", "b"} << "";
    // A single object is not taken as a list of one, and the number 3 gives an empty terminal_id.
    QTest::newRow("an object is no list") << QByteArray(R"({"device":{"device_sn":"a"},"terminal_id":3})")
                                          << QStringList{} << "";
}

void JsonModelsTest::theBindingRequestReadsItsDeviceListOnlyFromAnArray()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, serials);
    QFETCH(QString, terminal);
    DeviceWebModels::DeviceInfoRequest request;
    request.FromJson(QJsonDocument::fromJson(json).object());
    QStringList read;
    // Comparing the serial numbers in order checks the count and the sequence of the devices at
    // once.
    for (const auto& device : request.devices)
        read << device.device_sn;
    QCOMPARE(read, serials);
    QCOMPARE(request.terminal_id, terminal);
}

void JsonModelsTest::readersLeaveAbsentKeysAndEmptyWrongTypes()
{
    HXDeviceInfo info;
    info.Name = "kept";
    // Name is absent and keeps its text, Mac is present as a number and must not become "7", and
    // "Other" matches no field.
    info.FromJson(Object(R"({"SN":"S","Mac":7,"Other":"x"})"));
    QCOMPARE(info.Name, QString("kept"));
    QCOMPARE(info.SN, QString("S"));
    QCOMPARE(info.Mac, QString());

    AppInfoModels::AppVersionRequest version;
    version.FromJson(Object(R"({"guid":"G","uid":"U","system_type":false})"));
    QCOMPARE(version.guid, QString("G"));
    QCOMPARE(version.uid, QString("U"));
    // The flag false must give an empty text, not the word "false".
    QCOMPARE(version.system_type, QString());

    DeviceWebModels::UploadLogRequestOther other;
    other.email = "kept@example.com";
    other.FromJson(Object(R"({"os_version":"linux 12"})"));
    QCOMPARE(other.email, QString("kept@example.com"));
    QCOMPARE(other.os_version, QString("linux 12"));
}

void JsonModelsTest::arrayFormsReadIntoOneRecordAndAppendOne()
{
    HXDeviceInfo info;
    // Called through the interface, so that the array overloads are found even where the class's
    // own FromJson and ToJson hide them.
    Json::IJsonObject& model = info;
    // The objects are applied in turn: SN goes from "a" to "b", Name stays "n" because the last
    // object has none, and "skip" is passed over.
    model.FromJson(QJsonDocument::fromJson(R"([{"SN":"a","Name":"n"},"skip",{"SN":"b"}])").array());
    QCOMPARE(info.SN, QString("b"));
    QCOMPARE(info.Name, QString("n"));
    // The array already holds one element, so the record must land at index 1 and leave index 0 in
    // place.
    QJsonArray array{1};
    model.ToJson(array);
    QCOMPARE(array.size(), 2);
    QCOMPARE(array.at(1).toObject().value("SN").toString(), QString("b"));
}

void JsonModelsTest::aDeviceWritesWhatItHoldsNotWhatItRead_data()
{
    QTest::addColumn<QByteArray>("read");
    // An edit written as field=value, or empty for none; the test understands only the prefixes
    // "FWVersion=" and "SN=".
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("written");
    // The keys stand in sorted order, so the same text serves both as input and as expected
    // output.
    const QByteArray exact = R"({"FWVersion":"1","Mac":"m","Name":"n","ProductCode":"p","SN":"s"})";
    QTest::newRow("unchanged") << exact << "" << exact;
    QTest::newRow("a field changed") << exact << "FWVersion=2"
                                     << QByteArray(R"({"FWVersion":"2","Mac":"m","Name":"n","ProductCode":"p","SN":"s"})");
    // On the way the test sets SN to "other" and checks that output too, before it puts "s" back.
    QTest::newRow("changed and changed back") << exact << "SN=s" << exact;
    QTest::newRow("an unknown key is dropped")
        << QByteArray(R"({"Extra":1,"FWVersion":"1","Mac":"m","Name":"n","ProductCode":"p","SN":"s"})") << "" << exact;
    // The 1 is neither kept as a number nor turned into the text "1".
    QTest::newRow("a number is written as an empty text")
        << QByteArray(R"({"FWVersion":1,"Mac":"m","Name":"n","ProductCode":"p","SN":"s"})") << ""
        << QByteArray(R"({"FWVersion":"","Mac":"m","Name":"n","ProductCode":"p","SN":"s"})");
    // The record is new when it reads, so an absent key leaves the empty default, and that is
    // written out.
    QTest::newRow("a missing key is written empty") << QByteArray(R"({"Mac":"m","Name":"n","ProductCode":"p","SN":"s"})")
                                                    << "" << QByteArray(R"({"FWVersion":"","Mac":"m","Name":"n","ProductCode":"p","SN":"s"})");
}

void JsonModelsTest::aDeviceWritesWhatItHoldsNotWhatItRead()
{
    QFETCH(QByteArray, read);
    QFETCH(QString, change);
    QFETCH(QByteArray, written);
    HXDeviceInfo info;
    info.FromJson(QJsonDocument::fromJson(read).object());
    // The edits go to a copy, so the output has to follow the copy's own fields and not anything
    // remembered from reading.
    HXDeviceInfo copy = info;
    // "FWVersion=" has 10 characters, so mid(10) leaves the value: "FWVersion=2" gives "2". For
    // "SN=" it is mid(3).
    if (change.startsWith("FWVersion="))
        copy.FWVersion = change.mid(10);
    else if (change.startsWith("SN=")) {
        copy.SN = "other";
        QCOMPARE(Compact(copy), QByteArray(R"({"FWVersion":"1","Mac":"m","Name":"n","ProductCode":"p","SN":"other"})"));
        copy.SN = change.mid(3);
    }
    QCOMPARE(Compact(copy), written);
    // Writing into an object that already holds keys adds the fields to them.
    QJsonObject object{{"Other", 1}};
    static_cast<const Json::IJsonObject&>(copy).ToJson(object);
    // The five fields of the device plus "Other", which must survive.
    QCOMPARE(object.size(), 6);
}

void JsonModelsTest::aPairingRecordReadsPresentTextsAndWritesAllThree_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("written");
    // Before reading the record holds "old name", "old mac" and "old time".
    QTest::newRow("all keys")
        << QByteArray(R"({"deviceName":"H1","macAddr":"AA:BB:CC:DD:EE:FF","conTime":"2024-05-01 09:30:00"})")
        << QByteArray(R"({"conTime":"2024-05-01 09:30:00","deviceName":"H1","macAddr":"AA:BB:CC:DD:EE:FF"})");
    QTest::newRow("absent keys keep their texts") << QByteArray(R"({"macAddr":"01:02:03:04:05:06"})")
        << QByteArray(R"({"conTime":"old time","deviceName":"old name","macAddr":"01:02:03:04:05:06"})");
    // 7 and null are present, so both replace the old text with an empty one; macAddr is absent
    // and keeps "old mac".
    QTest::newRow("a value that is no text reads empty") << QByteArray(R"({"deviceName":7,"conTime":null})")
        << QByteArray(R"({"conTime":"","deviceName":"","macAddr":"old mac"})");
    // The name also shows that text outside ASCII is written as plain UTF-8, without escapes.
    QTest::newRow("unknown keys are dropped") << QByteArray(R"({"Extra":"x","deviceName":"耳机"})")
        << QByteArray(R"({"conTime":"old time","deviceName":"耳机","macAddr":"old mac"})");
}

void JsonModelsTest::aPairingRecordReadsPresentTextsAndWritesAllThree()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);
    DongleModels::DongleConnectRecord record;
    // Three different texts, so that a value ending up under the wrong key would show in the
    // output.
    record.deviceName = "old name";
    record.macAddr = "old mac";
    record.conTime = "old time";
    // Object takes a C string, and constData() ends in a null character as that needs.
    record.FromJson(Object(read.constData()));
    QCOMPARE(Compact(record), written);
}

HX_QTEST_MAIN(JsonModelsTest)
#include "JsonModelsTest.moc"
