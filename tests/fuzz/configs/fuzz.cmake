# The configuration files: Configs/*.json through ConfigManager, and user.ini.
if(TARGET HXBackService)
  hx_fuzz_target(configs LIBS HXBackService HXAppCore)
endif()
