# The account service's replies as the account worker reads them.
if(TARGET HXWebApi)
  pkg_check_modules(HX_FUZZ_JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
  hx_fuzz_target(accountreplies AUTOMOC
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/Account/QLoginSyn.h ${CMAKE_SOURCE_DIR}/app/UI/Account/QLoginSyn.cpp
            ${CMAKE_SOURCE_DIR}/app/UI/Account/AccountTransfer.cpp
    LIBS HXWebApi HXAppCore Qt5::Network PkgConfig::HX_FUZZ_JSONCPP
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
