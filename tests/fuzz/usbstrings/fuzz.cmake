# USB strings and the sysfs lookups of USB devices.
if(TARGET HXDevice AND TARGET HXUtils)
  hx_fuzz_target(usbstrings LIBS HXDevice HXUtils)
endif()
