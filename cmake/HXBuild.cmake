include(GenerateExportHeader)

set(HX_LIBRARY_VERSION 0.1.0)
set(HX_LIBRARY_SOVERSION 0)

# hx_library(<target> SOURCES <src...> [PUBLIC_LIBS <libs...>] [PRIVATE_LIBS <libs...>])
# A shared library with hidden visibility. Public headers live in <folder>/include/<target>/;
# the export header <target>/<target>Export.h defines <TARGET>_EXPORT.
function(hx_library target)
  cmake_parse_arguments(A "STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(A_STATIC)
    add_library(${target} STATIC ${A_SOURCES})
  else()
    add_library(${target} SHARED ${A_SOURCES})
  endif()
  string(TOUPPER ${target} upper)
  generate_export_header(${target}
    BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/include/${target}/${target}Export.h)
  if(A_STATIC)
    target_compile_definitions(${target} PUBLIC ${upper}_STATIC_DEFINE)
  endif()
  target_include_directories(${target}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include ${CMAKE_CURRENT_BINARY_DIR}/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  # Installed libraries find their siblings in their own folder. Their version is the libraries'
  # own (the program loads libxuflash.so.0 by name), not the program's.
  set_target_properties(${target} PROPERTIES
    VERSION ${HX_LIBRARY_VERSION} SOVERSION ${HX_LIBRARY_SOVERSION}
    INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  if(NOT A_STATIC)
    # A private folder: no development links.
    install(TARGETS ${target} LIBRARY DESTINATION ${HX_INSTALL_LIBDIR} NAMELINK_SKIP)
    set_property(GLOBAL APPEND PROPERTY HX_INSTALLED_LIBRARIES ${target})
  endif()
endfunction()

# The long test programs start first: a parallel ctest runs the costliest first, so that none of
# them is left running alone at the end. HX_TEST_COSTS holds "name=seconds" entries.
function(hx_apply_test_cost name)
  foreach(entry ${HX_TEST_COSTS})
    if(entry MATCHES "^${name}=([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# hx_test(<name> SOURCES <src...> [LIBS <libs...>] [LABELS <labels...>] [UMOCKDEV] [TIMEOUT <s>])
# A GoogleTest program registered with ctest. UMOCKDEV runs it under umockdev-wrapper.
function(hx_test name)
  cmake_parse_arguments(A "UMOCKDEV" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE hx_test_support GTest::gmock GTest::gtest_main ${A_LIBS})
  target_compile_options(${name} PRIVATE ${HX_TEST_COMPILE_OPTIONS})
  if(TARGET hx_gtest_pch)
    # The shared header is built as a library's code is (-fPIC), as the programs that link Qt
    # already are; without it the header would not match them.
    target_precompile_headers(${name} REUSE_FROM hx_gtest_pch)
    target_compile_options(${name} PRIVATE -fPIC)
  endif()
  if(A_UMOCKDEV)
    add_test(NAME ${name} COMMAND umockdev-wrapper $<TARGET_FILE:${name}>)
    list(APPEND A_LABELS umockdev)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  if("tsan" IN_LIST A_LABELS)
    # `make check-tsan` builds only these.
    add_dependencies(hx_tsan_tests ${name})
  endif()
  if("asan_program" IN_LIST A_LABELS)
    add_dependencies(hx_asan_program_tests ${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "${A_LABELS}"
    ENVIRONMENT "HX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;HX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  hx_apply_test_cost(${name})
endfunction()

# hx_bench(<name> SOURCES <src...> [LIBS <libs...>]): a Google Benchmark program (not run by ctest).
function(hx_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(hx_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
