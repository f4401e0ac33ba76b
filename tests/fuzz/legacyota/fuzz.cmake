# The legacy-frame update controllers, fed the device's replies from the input.
if(TARGET HXOTAFlow)
  hx_fuzz_target(legacyota LIBS HXOTAFlow)
endif()
