#pragma once
// One workspace category of the solutions catalogue: its translated texts, its picture and the
// picture of the typical device of each device category.

#include <QMap>
#include <QMetaType>
#include <QString>

struct SolutionModle {
    enum SolutionCategory {
        FixedWorkspace = 0,
        FlexibleWorkspace = 1,
        AnywhereWorkspace = 2,
    };

    QString title;
    QString description;
    QString perfectLevelText;
    QString greatLevelText;
    QString maybeLevelText;
    QString image;
    // DeviceCategory -> resource path.
    QMap<int, QString> typicalImages;
};

Q_DECLARE_METATYPE(SolutionModle::SolutionCategory)
