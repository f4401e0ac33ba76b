/*
 * Holds the solution catalogue in constant tables and builds the records for workspaces and
 * devices from them. BuildDevices copies a device into each workspace that offers it, so one code
 * can carry a different level in each. ApplyTexts then fills in the translated texts, and may run
 * again after a language change because it overwrites only brief and detail. The tables are joined
 * by device code alone, so a code must be spelled alike in kDevices, kOffers and kTexts.
 */
#include "HXViews/SolutionViews/SolutionCatalogue.h"

#include "Common/DeploymentSettings.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks, since Qt looks a text up by
// context and source together. The marks repeat it as a literal because the extraction tool reads
// the source and cannot follow a constant.
const char* const kContext = "SolutionController";
const char* const kImages = ":/Images/Images/Solution/";
// Starts with the question mark, so a shopPath in the table must not carry a query of its own.
const char* const kShopQuery = "?utm_source=app&utm_medium=pc&utm_content=&utm_campaign=solution&utm_term=";

QString Tr(const char* text)
{
    // Translates at the moment of the call and returns the source text when no translation is
    // found. A record built earlier keeps its old language.
    return QCoreApplication::translate(kContext, text);
}

// One product, independent of workspaces. The code also yields the picture's file name and the key
// of the video setting, so a new row needs a matching image resource.
struct Device {
    const char* code;
    int category;
    const char* sku;
    const char* name;
    // Relative to the shop's host, which is not part of it; BuildDevices appends kShopQuery.
    const char* shopPath;
    // When false, VideoUrl returns an empty address without reading a setting.
    bool hasVideo;
};

// In the order the catalogue builds them: cameras, speakerphones, headsets.
const Device kDevices[] = {
    {"A5244", SolutionDeviceModle::CategoryCamera, "A5244011", "Helmix L70 Video Bar", "/products/a5244", true},
    {"A5230", SolutionDeviceModle::CategoryCamera, "A5230011", "Parleo V31", "/collections/webcam/products/a5230", true},
    {"A5240", SolutionDeviceModle::CategoryCamera, "A5240011", "Parleo V21", "/collections/webcam/products/a5240", true},
    {"A5114", SolutionDeviceModle::CategorySpeakerphone, "A5114041", "Parleo R16", "/collections/speaker/products/a5114", false},
    {"A5110", SolutionDeviceModle::CategorySpeakerphone, "A5110011", "Parleo R14", "/collections/speaker/products/a5110", true},
    {"A5104", SolutionDeviceModle::CategorySpeakerphone, "A5104011", "Parleo R10", "/collections/speaker/products/a5104", true},
    {"A5116", SolutionDeviceModle::CategorySpeakerphone, "A5116011", "Parleo R12", "/collections/speaker/products/a5116", false},
    {"A6150", SolutionDeviceModle::CategoryHeadset, "A6150032", "Parleo E77", "/collections/headphone/products/a6150032", true},
    {"A6152", SolutionDeviceModle::CategoryHeadset, "A6152012", "Parleo E55", "/collections/headphone/products/a6152012", false},
};

// One row places one device in one workspace. A device without a row for a workspace does not
// appear there: A5244 is offered only in the fixed one, A5116 only in the anywhere one.
struct Offer {
    int workspace;
    const char* code;
    // Counts from 0 within a category of a workspace. In the fixed workspace the speakerphones
    // A5114, A5110 and A5104 have 0, 1 and 2.
    int level;
};

const Offer kOffers[] = {
    {SolutionModle::FixedWorkspace, "A5244", 0},    {SolutionModle::FixedWorkspace, "A5230", 1},
    {SolutionModle::FixedWorkspace, "A5114", 0},    {SolutionModle::FixedWorkspace, "A5110", 1},
    {SolutionModle::FixedWorkspace, "A5104", 2},    {SolutionModle::FixedWorkspace, "A6150", 0},
    {SolutionModle::FixedWorkspace, "A6152", 1},    {SolutionModle::FlexibleWorkspace, "A5230", 0},
    {SolutionModle::FlexibleWorkspace, "A5240", 1}, {SolutionModle::FlexibleWorkspace, "A5110", 0},
    {SolutionModle::FlexibleWorkspace, "A5104", 1}, {SolutionModle::FlexibleWorkspace, "A5114", 2},
    {SolutionModle::FlexibleWorkspace, "A6150", 0}, {SolutionModle::FlexibleWorkspace, "A6152", 1},
    {SolutionModle::AnywhereWorkspace, "A5240", 0}, {SolutionModle::AnywhereWorkspace, "A5230", 1},
    {SolutionModle::AnywhereWorkspace, "A5104", 0}, {SolutionModle::AnywhereWorkspace, "A5116", 1},
    {SolutionModle::AnywhereWorkspace, "A6150", 0}, {SolutionModle::AnywhereWorkspace, "A6152", 1},
};

// The texts are kept untranslated, since the table is set up before a language is known;
// ApplyTexts translates them on each run.
struct Texts {
    const char* code;
    const char* brief;
    const char* detail;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it as it is. The source text is
// also the lookup key, so after an edit here the untranslated text is shown until the translation
// files follow.
const Texts kTexts[] = {
    {"A5244", QT_TRANSLATE_NOOP("SolutionController", "Simple Your Workspace"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light")},
    {"A5230", QT_TRANSLATE_NOOP("SolutionController", "Perfect your professional image"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s")},
    {"A5240", QT_TRANSLATE_NOOP("SolutionController", "2K Stunningly Clear Images"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is "
                       "received as far as the picture can be seen")},
    {"A5114", QT_TRANSLATE_NOOP("SolutionController", "Plug and Paly Meetings"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement")},
    {"A5110", QT_TRANSLATE_NOOP("SolutionController", "Flawless Sound and Zero Noise"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google "
                       "Meet Certifications")},
    {"A5104", QT_TRANSLATE_NOOP("SolutionController", "Hear and be heard on every call"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable")},
    {"A5116", QT_TRANSLATE_NOOP("SolutionController", "Plug and Paly Meetings"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement")},
    {"A6150", QT_TRANSLATE_NOOP("SolutionController", "Soundproof Your Meetings"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise "
                       "cancelling3.Effortless compatibility with leading conferencing platforms")},
    {"A6152", QT_TRANSLATE_NOOP("SolutionController", "Soundproof Your Meetings"),
     QT_TRANSLATE_NOOP("SolutionController",
                       "1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with "
                       "leading conferencing platforms3talk time ensures you re always ready for meetings.")},
};

// The title and description arrive as variables, so the caller has to mark them with
// QT_TRANSLATE_NOOP for extraction. The last four parameters are bare file names below kImages and
// are not translated. The three level texts are the same for all workspaces.
SolutionModle Workspace(const char* title, const char* description, const char* image, const char* camera,
                        const char* speakerphone, const char* headset)
{
    SolutionModle record;
    record.title = Tr(title);
    record.description = Tr(description);
    record.perfectLevelText = Tr(QT_TRANSLATE_NOOP("SolutionController", "Perfect for You"));
    record.greatLevelText = Tr(QT_TRANSLATE_NOOP("SolutionController", "Great for You"));
    record.maybeLevelText = Tr(QT_TRANSLATE_NOOP("SolutionController", "Maybe for You"));
    record.image = QString::fromLatin1(kImages) + QLatin1String(image);
    record.typicalImages.insert(SolutionDeviceModle::CategoryCamera, QString::fromLatin1(kImages) + QLatin1String(camera));
    record.typicalImages.insert(SolutionDeviceModle::CategorySpeakerphone,
                                QString::fromLatin1(kImages) + QLatin1String(speakerphone));
    record.typicalImages.insert(SolutionDeviceModle::CategoryHeadset, QString::fromLatin1(kImages) + QLatin1String(headset));
    return record;
}

} // namespace

namespace SolutionCatalogue {

// The records hold finished translations, and ApplyTexts covers devices only, so a language change
// calls for building the solutions again.
std::map<int, SolutionModle> BuildSolutions()
{
    std::map<int, SolutionModle> solutions;
    // The digits in the typical pictures' names are those of the workspace's level 0 devices, here
    // A5244, A5114 and A6150. If kOffers gets another level 0 device, these names have to follow.
    solutions[SolutionModle::FixedWorkspace] =
        Workspace(QT_TRANSLATE_NOOP("SolutionController", "Fixed Workspace"),
                  QT_TRANSLATE_NOOP("SolutionController", "I work at the same desk every day."),
                  "DedicatedWorkspace.png", "typical5244.png", "typical5114.png", "typical6150.png");
    solutions[SolutionModle::FlexibleWorkspace] =
        Workspace(QT_TRANSLATE_NOOP("SolutionController", "Flexible Workspace"),
                  QT_TRANSLATE_NOOP("SolutionController",
                                    "I usually work at a desk, but sometimes I ll work somewhere else."),
                  "PopupWorkspace.png", "typical5230.png", "typical5110.png", "typical6150.png");
    solutions[SolutionModle::AnywhereWorkspace] =
        Workspace(QT_TRANSLATE_NOOP("SolutionController", "The World is My Workspace"),
                  QT_TRANSLATE_NOOP("SolutionController", "Bed, sofa, or even at the park. I work wherever I want."),
                  "AnyWhereWorkpace.png", "typical5240.png", "typical5104.png", "typical6150.png");
    return solutions;
}

// The address comes from a deployment setting named after the code, such as
// "Solutions/VideoA5230". An unknown code, or a device without a video, gives an empty string.
std::string VideoUrl(const std::string& code)
{
    for (const Device& device : kDevices) {
        if (code == device.code && device.hasVideo)
            return DeploymentSettings::Value(QStringLiteral("Solutions/Video") + QString::fromStdString(code))
                .toStdString();
    }
    return std::string();
}

std::map<int, DeviceMap> BuildDevices()
{
    std::map<int, DeviceMap> devices;
    for (const Device& device : kDevices) {
        SolutionDeviceModle record;
        record.category = device.category;
        record.code = device.code;
        record.sku = device.sku;
        record.name = device.name;
        record.shopPath = std::string(device.shopPath) + kShopQuery;
        // Drops the leading letter, so "A5244" becomes "device5244.png". The code must not be
        // empty, as substr(1) would throw.
        record.image = std::string(kImages) + "device" + std::string(device.code).substr(1) + ".png";
        record.videoUrl = VideoUrl(device.code);
        // The other devices leave this function without a brief, and none has its detail set, so
        // ApplyTexts has to run before the texts are shown. The literal needs no mark here because
        // kTexts marks the same one.
        if (record.code == "A5114")
            record.brief = Tr("Plug and Paly Meetings");
        for (const Offer& offer : kOffers) {
            if (record.code != offer.code)
                continue;
            // Each offer gets its own copy so that the level belongs to one workspace. A5230
            // yields three records, with level 1 in the fixed, 0 in the flexible and 1 in the
            // anywhere workspace.
            SolutionDeviceModle copy = record;
            copy.level = offer.level;
            // The index operator creates the workspace's map at its first device; a workspace
            // without offers would have no entry at all.
            devices[offer.workspace][record.code] = copy;
        }
    }
    return devices;
}

void ApplyTexts(std::map<int, DeviceMap>& devices)
{
    for (auto& workspace : devices) {
        for (const Texts& texts : kTexts) {
            // Looked up with find, because the index operator would add an empty record for a
            // device the workspace does not offer.
            const auto listed = workspace.second.find(texts.code);
            if (listed == workspace.second.end())
                continue;
            listed->second.brief = Tr(texts.brief);
            listed->second.detail = Tr(texts.detail);
        }
    }
}

} // namespace SolutionCatalogue
