#pragma once
// The model behind every solutions view: the built-in catalogue, the workspace shown, the bundle
// the user assembles, the connected devices, and the web store's prices and coupons. GUI thread.
//
// A price fetch runs on the global thread pool and only collects the store's answers; the GUI
// thread applies them, and signals, only while the fetch is still the newest, so an older fetch
// never overwrites newer prices and no record changes while a view reads it.

#include "HXViews/SolutionViews/SolutionCatalogue.h"

#include "WebApi/Models/SolutionModels.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>

class SolutionWebApi;

class SolutionController : public QObject {
    Q_OBJECT
public:
    explicit SolutionController(QObject* parent = nullptr);
    ~SolutionController() override;

    void RetranslateTexts();

    std::map<int, SolutionModle>& GetSolutions() { return m_solutions; }
    int GetCurrentSolutionCategory() const { return m_currentSolution; }
    // An empty record is added for a category without one.
    SolutionModle GetCurrentSolution();
    // Shows the category and chooses its default bundle: its level-0 devices that are not sold
    // out, without a speakerphone for the fixed workspace.
    void SetCurrentSolution(int category);
    // Throws std::out_of_range when the current category has no devices.
    std::map<std::string, SolutionDeviceModle>& GetCurrentDevices();
    std::map<int, std::string>& GetSelectedDevices() { return m_selected; }
    void SelectDevice(int category, const std::string& code);
    void UnselectDevice(int category);
    std::map<std::string, std::string>& GetConnectedDevices() { return m_connected; }
    void AddConnectedDevice(const std::string& code);
    void RemoveConnectedDevice(const std::string& code);
    // The device's page in the web store of the user's region (a device of the current category).
    void OpenDevicePage(const std::string& code);

    // Resets every price to "--.--", coupon and sold-out flag, and starts fetching the store's
    // variants and coupons of the nine SKUs; returns at once.
    void FetchPrices();
    std::string GetCurrencySymbol() const;
    // The sum of the bundle's prices; a price with thousands separators counts whole.
    float GetTotalPrice();
    // Opens the bundle in the store's cart.
    void OpenCart();
    // The cart's variants text: "[" + {%22id%22:%22<id>%22,%22quantity%22:%221%22} items + "]";
    // a variant id that is not all decimal digits is left out.
    std::string CartText() const;

    // The SKUs of the catalogue, once each, in model-code order, joined by ",".
    QByteArray SkuList() const;
    // The discount of a coupon in whole currency units: |value|, or |value| percent of the
    // variant price for "percentage"; text that is not a number counts as 0. Empty (no coupon)
    // for a value or price that is not finite or lies beyond a million, a percentage over 100
    // or a negative price.
    static std::string CouponDiscount(const SolutionCouponInfo& coupon);
    // The leading number of a price text, thousands separators skipped; 0 when there is none or
    // when it is not an amount from 0 to a million.
    static float PriceValue(const std::string& price);
    // Whether the store's price text states such an amount (and is short enough to show).
    static bool IsPriceText(const std::string& price);

    SolutionWebApi& ShopApi() { return *m_shop; }
    std::map<int, SolutionCatalogue::DeviceMap>& AllDevices() { return m_devices; }

signals:
    // The newest fetch brought the prices (coupons or not).
    void priceChanged();
    // The newest fetch did not get the prices.
    void networkError();

private:
    static std::optional<float> LeadingNumber(const std::string& price);
    struct FetchResult;
    void ApplyFetch(const QString& token, const FetchResult& result);

    std::map<int, SolutionCatalogue::DeviceMap> m_devices;
    std::map<int, SolutionModle> m_solutions;
    std::map<int, std::string> m_selected;
    std::map<std::string, std::string> m_connected;
    int m_currentSolution = 0;
    std::shared_ptr<SolutionWebApi> m_shop;
    QString m_fetchToken;
};
