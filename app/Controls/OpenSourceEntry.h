#pragma once
// One package of the open-source notices, and the reading of the notice text: one package a
// line, four tab-separated fields (name, name URL, licence, licence URL).

#include <QByteArray>
#include <QString>

struct OpenSourceEntry {
    QString name;
    QString nameUrl;
    QString license;
    QString licenseUrl;
    bool modified = false;

    // A line (UTF-8, surrounding white space and the line end ignored) of exactly four
    // tab-separated fields, empty ones kept; false for any other line.
    static bool FromLine(const QByteArray& line, OpenSourceEntry* entry);
};

// The rich text of one link: the text in #128FFF without underline, pointing at the URL.
QString makeLinkText(const QString& text, const QString& url);
