/*
 * Captures the device's serial number, its version and the language at construction; later changes
 * do not reach these copies by themselves.
 */
#include "WebApi/HXEventTrackBase.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"

HXEventTrackBase::HXEventTrackBase()
    : m_sn(CUtility::GetInstance()->deviceSn()),
      m_firmwareVersion(CUtility::GetInstance()->deviceVersion()),
      m_endpointPrefix(QStringLiteral("07")),
      m_language(AppConfig::GetLanguage())
{
}
