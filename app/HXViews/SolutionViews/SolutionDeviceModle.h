#pragma once
// One device as one workspace category offers it: the catalogue's fixed data, its level in that
// workspace, and the web store's data (price, coupon, variant id, sold out) from the last price
// fetch.

#include <QMetaType>
#include <QString>

#include <string>

struct SolutionDeviceModle {
    enum DeviceCategory {
        CategoryCamera = 0,
        CategorySpeakerphone = 1,
        CategoryHeadset = 2,
    };

    int category = -1;
    // 0 "Perfect for You", 1 "Great for You", 2 "Maybe for You".
    int level = 0;
    std::string code;
    std::string name;
    QString brief;
    QString detail;
    std::string price = "--.--";
    std::string shopPath;
    // Whole currency units as decimal text; empty without a coupon.
    std::string coupon;
    std::string image;
    std::string videoUrl;
    std::string sku;
    std::string variantId;
    bool soldOut = false;
};

Q_DECLARE_METATYPE(SolutionDeviceModle)
Q_DECLARE_METATYPE(SolutionDeviceModle::DeviceCategory)
Q_DECLARE_METATYPE(std::string)
