if(TARGET HXDevice)
  hx_fuzz_target(hid6154 LIBS HXDevice)
endif()
