# The 5236 camera's serial updater, fed the camera's replies in process.
if(TARGET HXDevice)
  get_target_property(hx_updater5236_definitions HXDevice COMPILE_DEFINITIONS)
  if(hx_updater5236_definitions MATCHES "HXDEVICE_HAVE_CAMERAS")
    hx_fuzz_target(updater5236 LIBS HXDevice)
  endif()
endif()
