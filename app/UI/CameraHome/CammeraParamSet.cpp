/*
 * Holds the one scene-mode table and the logged access to its entries' resolution and frame rate.
 */
#include "UI/CameraHome/CammeraParamSet.h"

#include <QDebug>
#include <QString>

namespace {

// Made before main runs, with the four default entries.
std::array<CammeraParamSet, CammeraParamSet::kModeCount> g_modeTable;

} // namespace

void CammeraParamSet::GetResolution(int& width, int& height) const
{
    width = m_width;
    height = m_height;
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s w: %d h: %d", __LINE__, "CammeraParamSet::GetResolution",
                                            width, height);
}

// Both numbers are stored as given, without a range check, and logged after the store.
void CammeraParamSet::SetResolution(int width, int height)
{
    m_width = width;
    m_height = height;
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s w: %d h: %d", __LINE__, "CammeraParamSet::SetResolution",
                                            width, height);
}

int CammeraParamSet::GetFps() const
{
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s fps: %d", __LINE__, "CammeraParamSet::GetFps", m_fps);
    return m_fps;
}

void CammeraParamSet::SetFps(int fps)
{
    m_fps = fps;
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s fps: %d", __LINE__, "CammeraParamSet::SetFps", fps);
}

// Hands out a reference, so a change made through it stays in the table for later callers; a copy
// would lose it. Indexing the array with [] is unchecked, so the mode must be 0 to 3.
std::array<CammeraParamSet, CammeraParamSet::kModeCount>& CammeraParamSet::modeTable()
{
    return g_modeTable;
}
