#pragma once
// Asks for the online warranty page's address every 10 s until an answer succeeds, then emits
// it and ends.

#include "BackService/BackServiceBase.h"

#include <QString>

class WarrantyService : public BackServiceBase {
    Q_OBJECT
public:
    explicit WarrantyService(QObject* parent = nullptr);
    ~WarrantyService() override;

signals:
    void warrantyInfoChanged(QString url);

protected:
    bool DoService() override;
};
