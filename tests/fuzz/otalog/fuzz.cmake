# The camera log over the recovery-mode serial port.
if(TARGET HXAppCore)
  hx_fuzz_target(otalog
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/Help/OtaLogParser.cpp
    LIBS Qt5::Core
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
