if(TARGET HidDfu AND TARGET HXDevice)
  hx_fuzz_target(hiddfu
    SOURCES ${CMAKE_SOURCE_DIR}/ext/hiddfu/src/DfuSession.cpp ${CMAKE_SOURCE_DIR}/ext/hiddfu/src/DfuCrc32.cpp
    LIBS HidDfu HXDevice Threads::Threads
    INCLUDES ${CMAKE_SOURCE_DIR}/ext/hiddfu/src)
endif()
