# The 5110 speakerphone's HID replies.
if(TARGET HXDevice AND TARGET hx_emu_hid)
  hx_fuzz_target(hid5110 LIBS HXDevice hx_emu_hid)
endif()
