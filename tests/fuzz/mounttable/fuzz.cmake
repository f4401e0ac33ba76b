# The mount table (mountinfo).
if(TARGET HXUtils)
  hx_fuzz_target(mounttable
    SOURCES ${CMAKE_SOURCE_DIR}/utils/src/linux/MountTable.cpp
    INCLUDES ${CMAKE_SOURCE_DIR}/utils/src/linux)
endif()
