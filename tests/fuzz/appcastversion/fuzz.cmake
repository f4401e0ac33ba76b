# The update feed as the pop-up worker reads its highest version.
if(TARGET HXAppCore)
  pkg_check_modules(HX_FUZZ_TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
  hx_fuzz_target(appcastversion
    SOURCES ${CMAKE_SOURCE_DIR}/app/AppUpdate/AppcastVersion.cpp
    LIBS HXAppCore PkgConfig::HX_FUZZ_TINYXML2
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
