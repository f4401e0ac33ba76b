if(TARGET HXMultimedia AND TARGET HXDevice)
  hx_fuzz_target(msbc LIBS HXMultimedia HXDevice)
endif()
