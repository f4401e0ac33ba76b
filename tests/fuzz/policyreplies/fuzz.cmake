# The policy service's replies as the consent window reads them.
if(TARGET HXAppRoot)
  hx_fuzz_target(policyreplies LIBS HXAppRoot Qt5::Widgets)
endif()
