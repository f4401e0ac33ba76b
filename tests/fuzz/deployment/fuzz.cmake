# The deployment settings file.
if(TARGET HXAppCore)
  hx_fuzz_target(deployment LIBS HXAppCore)
endif()
