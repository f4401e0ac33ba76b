if(TARGET HXOTAFlow)
  hx_fuzz_target(simcdfu LIBS HXOTAFlowInternal)
endif()
