#pragma once
// A device card of a workspace's device list: picture with coupon badge and play-video button,
// name with a "Connected" mark, tagline, feature text, price, the bundle button and a link to the
// device's shop page. The card shows what its owner sets and reports clicks; it keeps no bundle
// logic. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionDeviceModle.h"

#include <QMap>

#include <string>

class HXButton;
class HXIconButton;
class QLabel;
class QTextEdit;
class QVBoxLayout;
class SolutionCouponControl;

// The states of a card's bundle button; the owner chooses one.
enum DeviceAddBtnState {
    AddToBundle = 1000,
    ReplaceInBundle = 1001,
    RemoveFromBundle = 1002,
    SoldOut = 1003,
};

class SolutionDeviceContentControl : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionDeviceContentControl(int solutionCategory, SolutionDeviceModle device, QWidget* parent = nullptr);

    void RetranslateUi() override;

    void SetAddBtnState(int state);
    // Shows the currency symbol, a space and the price ("--.--" when empty), as plain text.
    void SetPrice(std::string price, std::string currencySymbol);
    // The badge shows the symbol and the coupon; hidden when the coupon is empty.
    void SetCoupon(std::string coupon, std::string currencySymbol);
    void SetConnected(bool connected);
    // Replaces the stored record; the screen follows at the next RetranslateUi.
    void SetDevice(SolutionDeviceModle device);
    std::string GetDeviceCode() const { return m_device.code; }

    int AddBtnState() const { return m_addBtnState; }
    const SolutionDeviceModle& Device() const { return m_device; }
    SolutionCouponControl* CouponBadge() const { return m_coupon; }

signals:
    void deviceSelected(SolutionDeviceModle device, bool select);
    void deviceLinkBtnClicked(std::string code);

public slots:
    void onAddBtnClicked();
    void onLinkBtnClicked();
    void onPlayBtnClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildPicturePanel();
    // The feature text's box takes whole lines of what the column leaves it (the rest scrolls).
    void FitDetail();
    QWidget* BuildInfoColumn();

    int m_solutionCategory = 0;
    SolutionDeviceModle m_device;
    std::string m_currencySymbol;
    int m_addBtnState = AddToBundle;
    QMap<int, QString> m_stateTexts;

    QLabel* m_picture = nullptr;
    SolutionCouponControl* m_coupon = nullptr;
    HXButton* m_playButton = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_connectionIcon = nullptr;
    QLabel* m_connected = nullptr;
    QLabel* m_brief = nullptr;
    QTextEdit* m_detail = nullptr;
    QVBoxLayout* m_infoLayout = nullptr;
    HXIconButton* m_addButton = nullptr;
    QLabel* m_price = nullptr;
    HXButton* m_linkButton = nullptr;
};
