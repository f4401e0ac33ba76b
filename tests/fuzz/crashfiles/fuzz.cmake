# The crash reporter's report and session files.
if(TARGET HXCrashReport)
  hx_fuzz_target(crashfiles
    SOURCES ${CMAKE_SOURCE_DIR}/ext/crashreport/src/ReportFile.cpp
            ${CMAKE_SOURCE_DIR}/ext/crashreport/src/SessionFile.cpp
    LIBS HXCrashReport
    INCLUDES ${CMAKE_SOURCE_DIR}/ext/crashreport/src ${CMAKE_SOURCE_DIR}/ext/crashreport/include)
endif()
