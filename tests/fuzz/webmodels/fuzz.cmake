# The typed JSON models of the web client and the core, read, written and read back.
if(TARGET HXWebApi)
  hx_fuzz_target(webmodels LIBS HXWebApi)
endif()
