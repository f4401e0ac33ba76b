# The update feed (RSS with the sparkle namespace) as the application update reads it.
if(TARGET HXAppUpdate)
  pkg_check_modules(HX_FUZZ_TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
  hx_fuzz_target(appcast
    SOURCES ${CMAKE_SOURCE_DIR}/ext/appupdate/src/AppcastFeed.cpp
    LIBS HXAppUpdate Qt5::Core PkgConfig::HX_FUZZ_TINYXML2
    INCLUDES ${CMAKE_SOURCE_DIR}/ext/appupdate/src)
endif()
