# The country list (country.json).
if(TARGET HXAppCore)
  hx_fuzz_target(country LIBS HXAppCore)
endif()
