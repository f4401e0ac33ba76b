/*
 * Holds the data behind the solutions views and moves it between the store and the screen.
 * FetchPrices resets the device records, lets a pool thread ask the store, and queues ApplyFetch
 * onto the application's thread, which fills the records and signals the views. The bundle maps a
 * device category to one model code, so GetTotalPrice and CartText look each code up again in the
 * current workspace's records. Price and coupon texts pass through number checks before they are
 * kept, and the variant ids that ApplyFetch stores are what CartText puts in the cart.
 */
#include "HXViews/SolutionViews/SolutionController.h"

#include "Common/HandOff.h"

#include "WebApi/SolutionWebApi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>
#include <QtConcurrentRun>
#include <QThreadPool>

#include <spdlog/spdlog.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The largest amount, in currency units, that a price or a coupon of the store may state: far
// above any device's price, and a bundle's sum of such amounts stays exact in a float.
constexpr double kMaximumAmount = 1000000.0;
// A price text is shown as it stands; a longer one is no price.
constexpr int kMaximumPriceLength = 32;

// The number a coupon text states: 0 for text that is not a number, none for a number that is
// not finite (nan, inf, an overflow) or lies beyond kMaximumAmount either side of 0.
std::optional<float> CouponNumber(const QString& text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    // On overflow Qt answers an infinity with ok false; other refused text answers 0.
    if (!ok && !std::isinf(number))
        return 0.0f;
    // The range is checked on the double, before narrowing: 1e39 is finite as a double but does
    // not fit a float.
    if (!std::isfinite(number) || std::fabs(number) > kMaximumAmount)
        return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

// Filled on the pool thread and read later by ApplyFetch. The two flags keep a failed coupon
// request apart from a failed variant request; couponsOk stays false when the variants failed, as
// coupons are then not requested.
struct SolutionController::FetchResult {
    SolutionDevResponse variants;
    SolutionCouponResponse coupons;
    bool variantsOk = false;
    bool couponsOk = false;
};

// The store access is shared so that a fetch still running on the pool keeps it alive after the
// controller is gone.
SolutionController::SolutionController(QObject* parent)
    : QObject(parent), m_shop(std::make_shared<SolutionWebApi>())
{
    // The solutions views' signals carry these.
    qRegisterMetaType<SolutionModle::SolutionCategory>("SolutionModle::SolutionCategory");
    qRegisterMetaType<SolutionDeviceModle>("SolutionDeviceModle");
    qRegisterMetaType<SolutionDeviceModle::DeviceCategory>("SolutionDeviceModle::DeviceCategory");
    qRegisterMetaType<std::string>("std::string");
    m_solutions = SolutionCatalogue::BuildSolutions();
    m_devices = SolutionCatalogue::BuildDevices();
}

SolutionController::~SolutionController() = default;

// Device records are updated in place rather than rebuilt, because rebuilding would throw away the
// fetched prices, coupons and variant ids.
void SolutionController::RetranslateTexts()
{
    for (auto& solution : SolutionCatalogue::BuildSolutions())
        m_solutions[solution.first] = solution.second;
    SolutionCatalogue::ApplyTexts(m_devices);
}

SolutionModle SolutionController::GetCurrentSolution()
{
    return m_solutions[m_currentSolution];
}

void SolutionController::SetCurrentSolution(int category)
{
    m_currentSolution = category;
    m_selected.clear();
    // A later level-0 device of the same category replaces an earlier one. Sold-out flags are
    // false while a fetch is running, so a sold-out device can be chosen here until the new prices
    // are applied.
    for (const auto& device : m_devices[category]) {
        if (device.second.level == 0 && !device.second.soldOut)
            m_selected[device.second.category] = device.second.code;
    }
    // This must follow the loop, which may just have chosen a speakerphone.
    if (category == SolutionModle::FixedWorkspace)
        m_selected.erase(SolutionDeviceModle::CategorySpeakerphone);
}

std::map<std::string, SolutionDeviceModle>& SolutionController::GetCurrentDevices()
{
    return m_devices.at(m_currentSolution);
}

void SolutionController::SelectDevice(int category, const std::string& code)
{
    // The category is the key, so this replaces the device chosen before in that category.
    m_selected[category] = code;
}

void SolutionController::UnselectDevice(int category)
{
    m_selected.erase(category);
}

void SolutionController::AddConnectedDevice(const std::string& code)
{
    m_connected[code] = code;
}

void SolutionController::RemoveConnectedDevice(const std::string& code)
{
    m_connected.erase(code);
}

void SolutionController::OpenDevicePage(const std::string& code)
{
    // Throws std::out_of_range for a code the current workspace does not list.
    const SolutionDeviceModle& device = GetCurrentDevices().at(code);
    m_shop->OpenShopPage(QByteArray::fromStdString(device.shopPath));
}

// Collecting by model code first removes the repeats of devices that several workspaces share; the
// map's order also fixes the order of the list.
QByteArray SolutionController::SkuList() const
{
    std::map<std::string, std::string> skus;
    for (const auto& workspace : m_devices)
        for (const auto& device : workspace.second)
            skus[device.first] = device.second.sku;
    QByteArray list;
    for (const auto& sku : skus) {
        if (!list.isEmpty())
            list += ',';
        list += QByteArray::fromStdString(sku.second);
    }
    return list;
}

void SolutionController::FetchPrices()
{
    // A new token makes the answer of any earlier fetch stale, since ApplyFetch compares it with
    // this member.
    m_fetchToken = QUuid::createUuid().toString();
    for (auto& workspace : m_devices) {
        for (auto& device : workspace.second) {
            // This placeholder means "not known yet", while an empty price means the store gave no
            // usable one. Views that drop unpriced devices test for empty, so they leave devices
            // alone during a fetch.
            device.second.price = "--.--";
            device.second.coupon.clear();
            device.second.soldOut = false;
        }
    }
    // The worker gets copies and touches no member. The guard is only tested in the queued call on
    // the application's thread, because the controller could be destroyed between a test and its
    // use on the pool thread.
    const QString token = m_fetchToken;
    const QByteArray skus = SkuList();
    const std::shared_ptr<SolutionWebApi> shop = m_shop;
    const QPointer<SolutionController> guard(this);
    QtConcurrent::run(QThreadPool::globalInstance(), HandOff::Post([token, skus, shop, guard] {
        auto result = std::make_shared<FetchResult>();
        result->variants = shop->GetVariants(skus);
        result->variantsOk = result->variants.res_code == 0;
        if (result->variantsOk) {
            result->coupons = shop->GetCoupons(skus);
            result->couponsOk = result->coupons.res_code == 0;
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        // The call is posted to the application object, not the controller, which may no longer
        // exist by now.
        QMetaObject::invokeMethod(
            application,
            HandOff::Post([token, result, guard] {
                if (guard)
                    guard->ApplyFetch(token, *result);
            }),
            Qt::QueuedConnection);
    }));
}

void SolutionController::ApplyFetch(const QString& token, const FetchResult& result)
{
    if (token != m_fetchToken)
        return;
    // Returning before the records are touched leaves the prices at "--.--", so a failed fetch
    // does not make devices look unpriced.
    if (!result.variantsOk) {
        emit networkError();
        return;
    }
    for (auto& workspace : m_devices) {
        for (auto& device : workspace.second) {
            SolutionDeviceModle& record = device.second;
            // Cleared first, so a device whose SKU is not in the answer ends up unpriced instead
            // of keeping the placeholder.
            record.price.clear();
            const auto variant = result.variants.devices.constFind(QByteArray::fromStdString(record.sku));
            if (variant == result.variants.devices.constEnd())
                continue;
            record.price = variant->price.toStdString();
            if (!IsPriceText(record.price)) {
                spdlog::warn("shop: the price of {} is not an amount; the device counts as unpriced", record.sku);
                record.price.clear();
            }
            record.variantId = variant->shopify_id.toStdString();
            bool ok = false;
            // Only a status text that parses to 1 marks the device sold out; an unreadable one
            // leaves it for sale.
            record.soldOut = variant->shopify_sale_status.toInt(&ok) == 1 && ok;
        }
    }
    // Without a coupon answer the coupons stay empty from the reset, and the prices are still
    // announced.
    if (result.couponsOk) {
        for (auto& workspace : m_devices) {
            for (auto& device : workspace.second) {
                const auto coupon = result.coupons.coupons.constFind(QByteArray::fromStdString(device.second.sku));
                if (coupon != result.coupons.coupons.constEnd())
                    device.second.coupon = CouponDiscount(*coupon);
            }
        }
    }
    emit priceChanged();
}

// The sign of the value is dropped and the result rounded down: "-15" as a percentage of "199.00"
// gives 29.85 and so "29", while a fixed "-20" gives "20". Text that is not a number yields "0",
// which is not the empty text that stands for no coupon.
std::string SolutionController::CouponDiscount(const SolutionCouponInfo& coupon)
{
    const std::optional<float> value = CouponNumber(coupon.value);
    if (!value)
        return std::string();
    float discount = std::fabs(*value);
    if (coupon.value_type == QLatin1String("percentage")) {
        const std::optional<float> price = CouponNumber(coupon.variant_price);
        if (discount > 100.0f || !price || *price < 0.0f)
            return std::string();
        discount = *price * discount / 100.0f;
    }
    return std::to_string(static_cast<int>(std::floor(discount)));
}

std::optional<float> SolutionController::LeadingNumber(const std::string& price)
{
    std::string digits;
    std::size_t at = 0;
    while (at < price.size() && std::isspace(static_cast<unsigned char>(price[at])))
        ++at;
    for (; at < price.size(); ++at) {
        const char c = price[at];
        // A comma between digits separates thousands.
        if (c == ',' && !digits.empty() && at + 1 < price.size() &&
            std::isdigit(static_cast<unsigned char>(price[at + 1])))
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
            break;
        digits += c;
    }
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str())
        return std::nullopt;
    if (!std::isfinite(number) || number < 0 || number > kMaximumAmount)
        return std::nullopt;
    return static_cast<float>(number);
}

float SolutionController::PriceValue(const std::string& price)
{
    return LeadingNumber(price).value_or(0.0f);
}

// Text after the number is accepted, so "49.90 USD" passes; the length limit counts bytes.
bool SolutionController::IsPriceText(const std::string& price)
{
    return price.size() <= static_cast<std::size_t>(kMaximumPriceLength) && LeadingNumber(price).has_value();
}

std::string SolutionController::GetCurrencySymbol() const
{
    return m_shop->GetCurrencySymbol().toStdString();
}

// Chosen devices that the current workspace lacks, or whose price is empty or still the
// placeholder, add nothing, so the sum can be partial during a fetch.
float SolutionController::GetTotalPrice()
{
    float sum = 0;
    const auto& devices = GetCurrentDevices();
    for (const auto& entry : m_selected) {
        const auto device = devices.find(entry.second);
        if (device == devices.end() || device->second.price.empty() || device->second.price == "--.--")
            continue;
        sum += PriceValue(device->second.price);
    }
    return sum;
}

// The quotes are written already percent-encoded. Looking the workspace up with find makes an
// unknown one yield "[]" instead of throwing, and an empty bundle yields the same.
std::string SolutionController::CartText() const
{
    std::string items;
    const auto workspace = m_devices.find(m_currentSolution);
    for (const auto& entry : m_selected) {
        if (workspace == m_devices.end())
            break;
        const auto device = workspace->second.find(entry.second);
        if (device == workspace->second.end())
            continue;
        const std::string& id = device->second.variantId;
        // The id comes from the store's answer and goes into a URL unescaped, so anything but
        // digits is refused.
        if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        items += "{%22id%22:%22" + id + "%22,%22quantity%22:%22" + "1" + "%22},";
    }
    if (!items.empty() && items.back() == ',')
        items.pop_back();
    return "[" + items + "]";
}

void SolutionController::OpenCart()
{
    m_shop->OpenCartUrl(QByteArray::fromStdString(CartText()));
}
