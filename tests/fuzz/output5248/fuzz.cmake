# The 5248 controller's reading of what the camera-module library prints.
if(TARGET HXOTAFlow)
  hx_fuzz_target(output5248 LIBS HXOTAFlowInternal)
endif()
