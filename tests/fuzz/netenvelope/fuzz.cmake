# The business platform's network-configuration envelope.
if(TARGET HXWebApi)
  hx_fuzz_target(netenvelope
    SOURCES ${CMAKE_SOURCE_DIR}/app/HXViews/CoreViews/NetworkConfigInfo.cpp
    LIBS HXWebApi HXAppCore Qt5::Network
    INCLUDES ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/app/HXViews/CoreViews)
endif()
