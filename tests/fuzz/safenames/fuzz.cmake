# Safe names built from server text: URL path segments, firmware package and user manual files.
# The package's two sources come in alone, so that the replay needs no page or widget library.
if(TARGET HXBackService)
  set(hx_firmware_views ${CMAKE_SOURCE_DIR}/app/HXViews/CoreViews/DeviceViews/FirmwareViews)
  hx_fuzz_target(safenames AUTOMOC
    SOURCES ${hx_firmware_views}/FirmwarePackage.cpp
            ${CMAKE_SOURCE_DIR}/app/Controls/FileDownloadControl.h
            ${CMAKE_SOURCE_DIR}/app/Controls/FileDownloadControl.cpp
    LIBS HXBackService HXWebApi Qt5::Network)
endif()
