# The cameras' extension-unit replies (the 5230 family's blocks) and the 5248 module's texts.
if(TARGET HXDeviceInterface AND TARGET hx_emu_camera)
  hx_fuzz_target(cameraxu LIBS HXDeviceInterface hx_emu_camera)
endif()
