# The Windows build, included by the top-level CMakeLists.txt under the
# mingw-w64 toolchain: the libraries every platform shares, the Win32 front
# end, and the tests that run under Wine.
set(BRINDLEX_BIN_DIR ${CMAKE_BINARY_DIR})
find_package(Threads REQUIRED)
include(cmake/IncludeRoot.cmake)

# One file that needs no DLL but Windows' own: the C++ and GCC runtimes and
# winpthread linked in.
add_link_options(-static -static-libgcc -static-libstdc++)
# Unicode throughout: every Windows call takes wide strings (the W functions).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)

if(BRINDLEX_DEVELOPMENT)
    # Debian's GoogleTest sources, built here for Windows.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    include(GoogleTest)
    enable_testing()

    # Every test of a Windows program runs under Wine, in one private 64-bit
    # prefix inside this build folder and with one wineserver that the fixture
    # "wine" starts before the first such test and stops after the last
    # (tests/lib/winesession.sh). No display: a test that shows windows
    # starts its own (wine_display_start).
    set(BRINDLEX_WINE_ENVIRONMENT
        "WINEPREFIX=${CMAKE_BINARY_DIR}/wine/prefix"
        "WINEDEBUG=-all"
        "WINEDLLOVERRIDES=mscoree,mshtml="
        "DISPLAY=")
    # Test programs run through wine-run.sh, which tells their exit status
    # and tries once more a run that Wine ended before the program printed
    # anything.
    set(BRINDLEX_WINE_RUN ${CMAKE_SOURCE_DIR}/tests/windows/wine-run.sh)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BRINDLEX_WINE_RUN})
    set(wine_fixture ${CMAKE_SOURCE_DIR}/tests/windows/wine-fixture.sh)
    add_test(NAME win.wine.start COMMAND ${wine_fixture} start)
    add_test(NAME win.wine.stop COMMAND ${wine_fixture} stop)
    set_tests_properties(win.wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
                         ENVIRONMENT "${BRINDLEX_WINE_ENVIRONMENT}")
    set_tests_properties(win.wine.stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60
                         ENVIRONMENT "${BRINDLEX_WINE_ENVIRONMENT}")

    # brindlex_wine_tests(TEST...): the tests run under Wine, in the prefix
    # and with the server of the fixture.
    function(brindlex_wine_tests)
        set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED wine
                             ENVIRONMENT "${BRINDLEX_WINE_ENVIRONMENT}")
    endfunction()
endif()

add_subdirectory(store)
add_subdirectory(core)
add_subdirectory(frontend)
if(EXISTS ${CMAKE_SOURCE_DIR}/win32/CMakeLists.txt)
    add_subdirectory(win32)
endif()
if(BRINDLEX_DEVELOPMENT)
    add_subdirectory(tests/windows)
    # The Win32 front end's own tests: its windows, and Brindlex.exe played.
    foreach(dir tests/win32 tests/e2e-windows)
        if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endif()
