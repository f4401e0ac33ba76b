/*
 * Feeds a file through MD5 and returns text; an empty file still gives 32 digits, unlike a
 * failure.
 */
#include "BackService/AsrBackService/FileMd5.h"

#include <QCryptographicHash>
#include <QFile>

QString GetFileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
