# The firmware-check replies of the camera home's legacy dialogs.
if(TARGET HXAppCamera AND TARGET HXControls)
  set(hx_firmware_views ${CMAKE_SOURCE_DIR}/app/HXViews/CoreViews/DeviceViews/FirmwareViews)
  hx_fuzz_target(legacycheck
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/FirmwareUpgrade/LegacyFirmwareCheck.cpp ${hx_firmware_views}/FirmwarePackage.cpp
    LIBS HXAppCamera HXControls HXWebApi HXAppCore Qt5::Network
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
