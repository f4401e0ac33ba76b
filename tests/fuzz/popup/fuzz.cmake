# The pop-up service's answers (jsoncpp).
if(TARGET HXAppRoot)
  pkg_check_modules(HX_FUZZ_JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
  hx_fuzz_target(popup
    SOURCES ${CMAKE_SOURCE_DIR}/app/PopUps/InviteReviewJson.cpp ${CMAKE_SOURCE_DIR}/app/Common/HttpsAddress.cpp
    LIBS Qt5::Core PkgConfig::HX_FUZZ_JSONCPP
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
