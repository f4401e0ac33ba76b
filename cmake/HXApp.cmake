# The Helmix program: Qt, the internal static libraries under app/ and their QtTest programs.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Concurrent Svg Test LinguistTools
  SerialPort)
find_package(Qt5Keychain REQUIRED)
# QtTest's package gives every program that links it the build folder's absolute path
# (QT_TESTCASE_BUILDDIR, for QFINDTESTDATA, which the tests do not use); with it no test program
# compiled in one clone hit the compiler cache from another, as CI's is.
get_target_property(hx_qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
if(hx_qt_test_definitions)
  list(FILTER hx_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
  set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${hx_qt_test_definitions}")
endif()

# Reproducible resources: rcc stamps each file with SOURCE_DATE_EPOCH (the last commit's time,
# see HXBuild.cmake) in place of its modification time. Every resource build, AUTORCC's and the
# translations', runs rcc through Qt5::rcc, which now names the wrapper.
get_target_property(HX_RCC Qt5::rcc IMPORTED_LOCATION)
if(HX_RCC MATCHES "rcc-reproducible$")
  get_target_property(HX_RCC Qt5::rcc HX_RCC_REAL)
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/tools/rcc-reproducible.in ${CMAKE_BINARY_DIR}/tools/rcc-reproducible
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_target_properties(Qt5::rcc PROPERTIES IMPORTED_LOCATION ${CMAKE_BINARY_DIR}/tools/rcc-reproducible
  HX_RCC_REAL ${HX_RCC})

set(HX_PCH_CORE ${CMAKE_SOURCE_DIR}/cmake/pch/HXQtCorePch.h)
set(HX_PCH_WIDGETS ${CMAKE_SOURCE_DIR}/cmake/pch/HXQtWidgetsPch.h)
set(HX_PCH_QTTEST ${CMAKE_SOURCE_DIR}/cmake/pch/HXQtTestPch.h)

# Sources are globbed: a header added to the folder reaches the target's autogen list when CMake
# re-globs, but moc would not run again for it (its step depends only on the headers it saw
# before). So when a target's source list changes between configure runs, its autogen stamp is
# removed and moc runs again.
function(hx_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  string(MD5 digest "${sources}")
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(record ${binary_dir}/CMakeFiles/${target}_sources.md5)
  set(previous "")
  if(EXISTS ${record})
    file(READ ${record} previous)
  endif()
  if(NOT previous STREQUAL digest)
    file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
    file(WRITE ${record} ${digest})
  endif()
endfunction()

# Settings for every target of the program: moc, uic and rcc, and the Qt precompiled headers.
# PCH is CORE (Qt Core only), WIDGETS (the default) or NONE (a program of one source, where
# building the header costs more than it saves).
function(hx_qt_target target)
  cmake_parse_arguments(A "" "PCH" "" ${ARGN})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  hx_autogen_follows_sources(${target})
  if(A_PCH STREQUAL "NONE")
    return()
  elseif(A_PCH STREQUAL "CORE")
    target_precompile_headers(${target} PRIVATE ${HX_PCH_CORE})
  else()
    target_precompile_headers(${target} PRIVATE ${HX_PCH_WIDGETS})
  endif()
endfunction()

# hx_app_library(<target> SOURCES <src...> [LIBS <public libs...>] [PRIVATE_LIBS <libs...>] [PCH CORE|WIDGETS])
# An internal static library of the program. Headers sit beside their sources and are included
# from the app/ root ("Common/Dispatcher.h").
function(hx_app_library target)
  cmake_parse_arguments(A "" "PCH" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  hx_qt_target(${target} PCH "${A_PCH}")
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(${target} PUBLIC ${A_LIBS} PRIVATE ${A_PRIVATE_LIBS})
endfunction()

# Runs a program on a private X server of its own (tests labelled "xvfb").
set(HX_WITH_XVFB ${CMAKE_SOURCE_DIR}/tests/support/qt/with-xvfb.sh)

# Mesa's software GL driver, as the X server's programs load it.
set(HX_MESA_SWRAST "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri/swrast_dri.so")

# The precompiled header the test programs share.
set(HX_QT_TEST_QT Qt5::Widgets Qt5::Test Qt5::Network Qt5::Concurrent Qt5::Svg)
# Written only when it differs: a new time stamp at every configure run rebuilt the header and,
# with it, every test program.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/hx_qt_test_pch.cpp CONTENT "// The test programs' shared precompiled header.\n")
add_library(hx_qt_test_pch STATIC ${CMAKE_BINARY_DIR}/hx_qt_test_pch.cpp)
target_link_libraries(hx_qt_test_pch PRIVATE ${HX_QT_TEST_QT})
target_precompile_headers(hx_qt_test_pch PRIVATE ${HX_PCH_QTTEST})
target_compile_options(hx_qt_test_pch PRIVATE ${HX_TEST_COMPILE_OPTIONS})

# hx_qt_test(<name> SOURCES <src...> [LIBS <libs...>] [LABELS <labels...>] [XVFB] [UMOCKDEV]
#            [SECRET_SERVICE] [SESSION_BUS] [NO_GL_PRELOAD] [ENV <NAME=value...>] [TIMEOUT <s>])
# A QtTest program of the program's libraries, registered with ctest (label "app"). It runs on
# the offscreen platform at scale 1 with a private HOME (see hxtest/QtTestMain.h); XVFB runs it
# on the xcb platform on a private Xvfb instead (label "xvfb"). UMOCKDEV runs it under
# umockdev-wrapper (label "umockdev"); SECRET_SERVICE on a private D-Bus session with an unlocked
# gnome-keyring of its own (label "keyring"); SESSION_BUS on a private D-Bus session alone.
# NO_GL_PRELOAD: a test of when the GL driver loads gets no preloaded driver under AddressSanitizer.
# ENV adds environment variables.
function(hx_qt_test name)
  cmake_parse_arguments(A "XVFB;UMOCKDEV;SECRET_SERVICE;SESSION_BUS;NO_GL_PRELOAD" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  # One precompiled header for every test program (a test has one or two sources; a header of
  # its own would cost more than it saves). The same Qt modules keep its macros valid.
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  hx_autogen_follows_sources(${name})
  target_precompile_headers(${name} REUSE_FROM hx_qt_test_pch)
  # A test includes its own moc output; moc's collected file is then mostly empty, where loading
  # the header would cost more than compiling it without.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_compile_options(${name} PRIVATE ${HX_TEST_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${HX_QT_TEST_QT} hx_qt_test_support ${A_LIBS})
  list(APPEND A_LABELS app)
  set(env "HX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data" "HX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "HX_BINARY_DIR=${CMAKE_BINARY_DIR}"
      "HX_LIBRARY_DIR=${CMAKE_LIBRARY_OUTPUT_DIRECTORY}" "QT_SCALE_FACTOR=1" "QT_AUTO_SCREEN_SCALE_FACTOR=0")
  set(prefix "")
  if(A_UMOCKDEV)
    list(APPEND prefix umockdev-wrapper)
    list(APPEND A_LABELS umockdev)
  endif()
  if(A_SECRET_SERVICE)
    list(APPEND prefix ${CMAKE_SOURCE_DIR}/tests/support/qt/with-secret-service.sh)
    list(APPEND A_LABELS keyring)
  endif()
  # A private session bus that ends with the program.
  if(A_SESSION_BUS)
    list(APPEND prefix dbus-run-session --)
  endif()
  # Under AddressSanitizer, Mesa's software driver is loaded ahead of the program: unloaded at
  # exit before the leak check, it left blocks that no suppression can name. A test of when the
  # driver loads goes without; its main keeps a loaded driver until the process ends
  # (hxtest::KeepGlDriverLoaded).
  if(A_XVFB AND NOT A_NO_GL_PRELOAD AND HX_SANITIZE STREQUAL "address" AND EXISTS "${HX_MESA_SWRAST}")
    list(APPEND A_ENV "LD_PRELOAD=${HX_MESA_SWRAST}")
  endif()
  if(A_XVFB)
    add_test(NAME ${name} COMMAND ${prefix} ${HX_WITH_XVFB} $<TARGET_FILE:${name}>)
    list(APPEND env "QT_QPA_PLATFORM=xcb")
    list(APPEND A_LABELS xvfb)
  else()
    add_test(NAME ${name} COMMAND ${prefix} $<TARGET_FILE:${name}>)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env ${A_ENV})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  if("tsan" IN_LIST A_LABELS)
    add_dependencies(hx_tsan_tests ${name})
  endif()
  if("tsan_widgets" IN_LIST A_LABELS)
    add_dependencies(hx_tsan_widget_tests ${name})
  endif()
  if("asan_program" IN_LIST A_LABELS)
    add_dependencies(hx_asan_program_tests ${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "${A_LABELS}" ENVIRONMENT "${env}")
  hx_apply_test_cost(${name})
endfunction()
