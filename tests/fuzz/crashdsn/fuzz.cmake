# The crash-report service's DSN.
if(TARGET HXCrashReport)
  hx_fuzz_target(crashdsn LIBS HXCrashReport Qt5::Core)
endif()
