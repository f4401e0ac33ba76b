# A second instance's message to the running one.
if(TARGET HXAppRoot)
  hx_fuzz_target(singleinstance LIBS HXAppRoot Qt5::Network Qt5::Widgets)
endif()
