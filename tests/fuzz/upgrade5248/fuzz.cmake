# The 5248 camera module's side of the update conversation.
if(TARGET xuflash_core AND TARGET hx_emu_cameramodule)
  hx_fuzz_target(upgrade5248 LIBS xuflash_core hx_emu_cameramodule
    INCLUDES ${CMAKE_SOURCE_DIR}/tests/xuflash)
endif()
