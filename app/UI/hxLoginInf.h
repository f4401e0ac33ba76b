#pragma once
// The account-information dialog: one per process, without parent. This form holds the region
// row the sign-in dialog keeps up to date; the account pages themselves come with the account
// information issue.

#include "Controls/framelessWid.h"

#include <QString>

class QLabel;

class hxLoginInf : public framelessWid {
    Q_OBJECT
public:
    // The dialog, made on first use (GUI thread).
    static hxLoginInf* GetInstance();

    explicit hxLoginInf(QWidget* parent = nullptr);

    // Fills the dialog from the signed-in user (its nick name) and shows it.
    void RefreshUserInfo();
    void RetranslateUi();

    // The region's name in the display language, shown in the region row.
    void setRegion(const QString& name);
    QString regionText() const;

private:
    QLabel* m_regionValue = nullptr;
    QLabel* m_nickName = nullptr;
};
