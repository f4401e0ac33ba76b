#pragma once
// The camera home's in-memory scene-mode table: one entry per scene mode (0 custom, 1 personal,
// 2 live streamer, 3 conference room) with the preview's resolution, frame rate and field-of-view
// index last used in it. The table lives from program start to exit and is never stored.
// GUI thread only.

#include "Common/CUtility.h"

#include <array>

// The sixteen stored camera parameters of one device (the core's record of a "datainfo_" file).
using DeviceImageState = CameraParamRecord;

class CammeraParamSet {
public:
    static constexpr int kModeCount = 4;

    void GetResolution(int& width, int& height) const;
    void SetResolution(int width, int height);
    int GetFps() const;
    void SetFps(int fps);
    int GetDegreeIndex() const { return m_degreeIndex; }
    void SetDegreeIndex(int index) { m_degreeIndex = index; }

    // The process-wide table, indexed by scene mode.
    static std::array<CammeraParamSet, kModeCount>& modeTable();

private:
    int m_width = 1920;
    int m_height = 1080;
    int m_fps = 30;
    int m_degreeIndex = 1;
};
