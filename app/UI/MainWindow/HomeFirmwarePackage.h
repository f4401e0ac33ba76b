#pragma once
// The package the camera frame's firmware query offers ("lastPackage"), as the frame keeps it.

#include <QString>

class QJsonObject;

struct HomeFirmwarePackage {
    QString url;
    QString md5;
    QString changeLog;
    QString version;
    int size = 0;

    // Reads a "lastPackage" object; false (nothing read) when its URL is no https address of a
    // host the deployment settings name (the app API's hosts, the object storage) or it has no
    // valid MD5.
    static bool Read(const QJsonObject& package, HomeFirmwarePackage& read);
};
