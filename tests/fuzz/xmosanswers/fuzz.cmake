# The answers of the XMOS control interface (the 5114/5116 speakerphones' update).
if(TARGET HXFirmwareOta)
  hx_fuzz_target(xmosanswers
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/FirmwareUpgrade/Xmos/XmosAnswer.cpp
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
