# The help page's upload replies.
if(TARGET HXWebApi)
  hx_fuzz_target(helpupload
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/Help/HelpUpload.cpp
    LIBS HXWebApi HXAppCore Qt5::Network
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
