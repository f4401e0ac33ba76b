/*
 * Holds the state that controllers share across threads: the preview size under a mutex, the
 * white-balance and focus switch as an atomic.
 */
#include "Camera/UVCCtrlBase.h"

UVCCtrlBase::UVCCtrlBase(QObject* parent) : QObject(parent)
{
    registerCameraSettingTypes();
}

UVCCtrlBase::~UVCCtrlBase() = default;

void UVCCtrlBase::setPixSize(QSize size)
{
    std::lock_guard<std::mutex> lock(m_sizeMutex);
    m_pixSize = size;
}

QSize UVCCtrlBase::pixSize()
{
    std::lock_guard<std::mutex> lock(m_sizeMutex);
    return m_pixSize;
}

void UVCCtrlBase::setWbFocusEnabled(bool on)
{
    m_wbFocusEnabled = on;
}
