# The https-only checks on addresses from outside input.
if(TARGET HXWebApi AND TARGET HXAppRoot)
  hx_fuzz_target(httpsonly
    SOURCES ${CMAKE_SOURCE_DIR}/app/Common/HttpsAddress.cpp ${CMAKE_SOURCE_DIR}/app/Controls/SafeLinkOpener.cpp
    LIBS HXWebApi Qt5::Widgets
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
