# The image pop-up's picture.
if(TARGET HXControls)
  hx_fuzz_target(notificationpicture LIBS HXControls Qt5::Widgets)
endif()
