# The HID report descriptor walk and the USB parent text of the hidraw nodes' sysfs attributes.
if(TARGET HXTransfer)
  pkg_check_modules(HX_FUZZ_UDEV REQUIRED IMPORTED_TARGET libudev)
  hx_fuzz_target(hiddescriptor
    SOURCES ${CMAKE_SOURCE_DIR}/transfer/src/HidDescriptor.cpp ${CMAKE_SOURCE_DIR}/transfer/src/linux/HidSysfs.cpp
    LIBS HXTransfer PkgConfig::HX_FUZZ_UDEV
    INCLUDES ${CMAKE_SOURCE_DIR}/transfer/src ${CMAKE_SOURCE_DIR}/transfer/src/linux)
endif()
