# The help page's FAQ replies and their category icons.
if(TARGET HXBackService)
  hx_fuzz_target(faqreplies AUTOMOC
    SOURCES ${CMAKE_SOURCE_DIR}/app/UI/Help/QNetWorkOpSyn.h ${CMAKE_SOURCE_DIR}/app/UI/Help/QNetWorkOpSyn.cpp
            ${CMAKE_SOURCE_DIR}/app/HXViews/MessageViews/MessagePictureCache.cpp
            ${CMAKE_SOURCE_DIR}/app/Common/HttpsAddress.cpp
    LIBS HXBackService HXWebApi HXAppCore Qt5::Network Qt5::Gui
    INCLUDES ${CMAKE_SOURCE_DIR}/app)
endif()
