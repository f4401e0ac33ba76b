# The application update's skipped-version store.
if(TARGET HXAppUpdate)
  hx_fuzz_target(skippedversion
    SOURCES ${CMAKE_SOURCE_DIR}/ext/appupdate/src/SkippedVersionStore.cpp ${CMAKE_SOURCE_DIR}/ext/appupdate/src/UpdateLog.cpp
    LIBS HXAppUpdate Qt5::Core
    INCLUDES ${CMAKE_SOURCE_DIR}/ext/appupdate/src)
endif()
