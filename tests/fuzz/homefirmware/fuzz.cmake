# The camera frame's firmware query replies (the check and the recovery query).
if(TARGET HXControls)
  set(hx_firmware_views ${CMAKE_SOURCE_DIR}/app/HXViews/CoreViews/DeviceViews/FirmwareViews)
  hx_fuzz_target(homefirmware
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/MainWindow/HomeFirmwarePackage.cpp ${hx_firmware_views}/FirmwarePackage.cpp
    LIBS HXControls HXAppCore Qt5::Network
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
