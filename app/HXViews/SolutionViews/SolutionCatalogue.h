#pragma once
// The built-in contents of the solutions catalogue: the three workspace categories, the nine
// devices with the levels each workspace gives them, and the devices' translated texts (context
// "SolutionController"). There is no catalogue file.

#include "HXViews/SolutionViews/SolutionDeviceModle.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <map>
#include <string>

namespace SolutionCatalogue {

using DeviceMap = std::map<std::string, SolutionDeviceModle>;

// The workspace records, translated now.
std::map<int, SolutionModle> BuildSolutions();
// Every workspace category's copies of its devices, with that category's levels; briefs and
// details stay empty (but the A5114's brief).
std::map<int, DeviceMap> BuildDevices();
// Sets brief and detail of every listed device from the current translation; adds no device
// and changes nothing else.
void ApplyTexts(std::map<int, DeviceMap>& devices);
// The embedded player of the device's product video (deployment settings "Solutions/Video<code>");
// empty for a device without a video.
std::string VideoUrl(const std::string& code);

} // namespace SolutionCatalogue
