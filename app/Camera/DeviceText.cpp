/*
 * Copies device text up to its first zero and leaves out control characters, with one shared test
 * for raw bytes and QString input.
 */
#include "Camera/DeviceText.h"

namespace DeviceText {

namespace {

bool isControl(ushort code)
{
    // Covers both Latin-1 control blocks and DEL; tab and line breaks count too.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

QString fromBytes(const uint8_t* bytes, size_t size)
{
    QString text;
    if (!bytes)
        return text;
    for (size_t i = 0; i < size && bytes[i] != 0; ++i) {
        if (!isControl(bytes[i]))
            text.append(QChar(static_cast<ushort>(bytes[i])));
    }
    return text;
}

QString clean(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        if (!isControl(c.unicode()))
            result.append(c);
    }
    return result;
}

} // namespace DeviceText
