# The serial update's reply parser on the program's side.
if(TARGET HXFirmwareOta)
  hx_fuzz_target(otareplies
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/FirmwareUpgrade/SerialOta/OtaReplyParser.cpp
    LIBS Qt5::Core
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
