# The 5120 speakerphone's command replies and sub-unit frames.
if(TARGET HXDeviceInterface)
  hx_fuzz_target(replies5120 LIBS HXDeviceInterface HXProtocol HXTransfer)
endif()
