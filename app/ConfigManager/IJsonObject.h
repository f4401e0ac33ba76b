#pragma once
// Base of every JSON model: web request and response bodies and the local configuration
// records. Readers take a key only when the object holds it; a value of another JSON type
// gives the field type's empty value. Writers write every field.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <limits>
#include <vector>

namespace Json {

class IJsonObject {
public:
    virtual ~IJsonObject() = default;

    virtual void FromJson(const QJsonObject& object) = 0;
    virtual void ToJson(QJsonObject& object) const = 0;
    // Reads every element in array order into this same record (a non-object element reads as
    // an empty object), so keys of later elements override those of earlier ones.
    virtual void FromJson(const QJsonArray& array);
    // Appends this record's object to the array.
    virtual void ToJson(QJsonArray& array) const;

protected:
    IJsonObject() = default;
    IJsonObject(const IJsonObject&) = default;
    IJsonObject& operator=(const IJsonObject&) = default;
};

// Field readers following the conventions above.
inline void Read(const QJsonObject& object, const QString& key, QString& field)
{
    const auto value = object.constFind(key);
    if (value != object.constEnd())
        field = value->toString();
}

inline void Read(const QJsonObject& object, const QString& key, bool& field)
{
    const auto value = object.constFind(key);
    if (value != object.constEnd())
        field = value->toBool();
}

inline void Read(const QJsonObject& object, const QString& key, int& field)
{
    const auto value = object.constFind(key);
    if (value != object.constEnd())
        field = value->toInt();
}

// 64-bit numbers go through the variant conversion (a numeric text counts too); a number beyond
// the 64-bit range reads as the nearest end of it (the conversion's result there is undefined).
inline void Read(const QJsonObject& object, const QString& key, qint64& field)
{
    const auto value = object.constFind(key);
    if (value == object.constEnd())
        return;
    constexpr double kBeyond = 9223372036854775808.0; // 2^63
    if (value->isDouble() && value->toDouble() >= kBeyond)
        field = std::numeric_limits<qint64>::max();
    else if (value->isDouble() && value->toDouble() < -kBeyond)
        field = std::numeric_limits<qint64>::min();
    else
        field = value->toVariant().toLongLong();
}

// A list is read only when the key holds an array: each element is read into a fresh record
// and appended.
template <typename Record>
void ReadList(const QJsonObject& object, const QString& key, std::vector<Record>& list)
{
    const auto value = object.constFind(key);
    if (value == object.constEnd() || !value->isArray())
        return;
    const QJsonArray array = value->toArray();
    list.reserve(list.size() + static_cast<std::size_t>(array.size()));
    for (const QJsonValue& element : array) {
        Record record;
        static_cast<IJsonObject&>(record).FromJson(element.toObject());
        list.push_back(std::move(record));
    }
}

template <typename Record>
QJsonArray WriteList(const std::vector<Record>& list)
{
    QJsonArray array;
    for (const Record& record : list) {
        QJsonObject object;
        static_cast<const IJsonObject&>(record).ToJson(object);
        array.append(object);
    }
    return array;
}

} // namespace Json
