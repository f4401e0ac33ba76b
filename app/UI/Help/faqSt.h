#pragma once
// The FAQ of one product as the FAQ worker delivers it: category icons, the questions and
// answers of each category, the categories in reply order, and whether a complete, successful
// reply produced it. Copies are cheap (implicitly shared containers).
//
// The icons are images, not pixmaps: the worker decodes them on its own thread, and a pixmap
// is made from an image on the GUI thread only.

#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct faqSt {
    // category -> its icon; no entry when the icon is missing or could not be used
    QMap<QString, QImage> icons;
    // category -> (question -> answer), the inner maps ordered by question text
    QMap<QString, QMap<QString, QString>> items;
    // categories in reply order; a category given twice is here twice
    QList<QString> categories;
    bool loaded = false;
};
Q_DECLARE_METATYPE(faqSt)
