/*
 * Composes the searchable text of a camera from its node facts and tests match texts against it.
 * displayName() builds on interfacePath(), and matches() folds both sides with upper().
 */
#include <Vexlen/CameraDisplayName.h>

#include <cstdio>

namespace vexlen {

std::string CameraDisplayName::interfacePath(const VideoNodeFacts& facts)
{
    // All three USB facts must be missing before the short form is used; a single known id is
    // enough for the long one.
    if (facts.usbDeviceSysPath.empty() && facts.vendorId == 0 && facts.productId == 0)
        return facts.devNode + "#" + facts.card;
    char ids[64];
    // A negative number means the interface is unknown, so the mi part is left out. The mask keeps
    // it to two hex digits.
    if (facts.interfaceNumber >= 0)
        std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x&mi_%02x", facts.vendorId, facts.productId,
                      facts.interfaceNumber & 0xFF);
    else
        std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", facts.vendorId, facts.productId);
    return facts.devNode + "#" + ids + "#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global";
}

std::string CameraDisplayName::displayName(const VideoNodeFacts& facts)
{
    std::string name = interfacePath(facts);
    if (!facts.card.empty())
        name += " " + facts.card;
    if (!facts.product.empty() && facts.product != facts.card)
        name += " (" + facts.product + ")";
    return name;
}

std::string CameraDisplayName::upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool CameraDisplayName::matches(const std::string& displayName, const std::string& matchText)
{
    // An empty match text is found in any name, so it matches every camera.
    return upper(displayName).find(upper(matchText)) != std::string::npos;
}

} // namespace vexlen
