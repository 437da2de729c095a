enable_testing()
include(GoogleTest)

glob_sources(test_sources tests)
# The fuzzers are built by themselves, with clang: see cmake/Fuzz.cmake.
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
# The window player's eyes, and how it tells that the fighter stands still, are tested with no display.
add_program(henfall_tests henfall_game ${test_sources} tools/window_player/Eyes.cpp tools/window_player/Frame.cpp
            tools/window_player/Stillness.cpp)
target_include_directories(henfall_tests PRIVATE tests)
# GCC 12, under the sanitizers, sees uninitialised members in std::regex's own automaton, which only this file uses.
set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/app/DamagedTablesTest.cpp PROPERTIES COMPILE_OPTIONS
                            "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Sanitize>>:-Wno-maybe-uninitialized>")
target_link_libraries(henfall_tests PRIVATE gmock gtest gtest_main cpp-httplib)
# Some tests read the sources and the play scripts.
target_compile_definitions(henfall_tests PRIVATE HENFALL_SOURCES="${PROJECT_SOURCE_DIR}/src")
add_dependencies(henfall_tests henfall playtest)
gtest_discover_tests(henfall_tests DISCOVERY_MODE PRE_TEST TEST_FILTER -DrawingTest.*:TexturesTest.*)
# These open and close a display. The OpenGL driver is unloaded with memory still held, which the leak check would report.
gtest_discover_tests(henfall_tests DISCOVERY_MODE PRE_TEST TEST_FILTER DrawingTest.*:TexturesTest.*
                     PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

set(play_environment "TZ=UTC;LC_ALL=C.UTF-8;LANGUAGE=")

# Scripts in sub-folders are pieces for `include`.
file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${play_scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME play.${name} COMMAND playtest ${script})
    set_tests_properties(play.${name} PROPERTIES ENVIRONMENT "${play_environment}")
endforeach()

# Hours of play, for which only the optimised build is fast enough.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    include(cmake/Marathon.cmake)

    # The first levels in a real window with a real mouse, where a virtual display can be had.
    find_program(XVFB Xvfb)
    find_program(XDOTOOL xdotool)
    find_program(SQLITE3 sqlite3)
    if(XVFB AND XDOTOOL AND SQLITE3 AND TARGET window_player)
        add_test(NAME window.first_levels COMMAND ${PROJECT_SOURCE_DIR}/tools/window_check $<TARGET_FILE:henfall>
                                                 $<TARGET_FILE:window_player>)
        set_tests_properties(window.first_levels PROPERTIES LABELS window TIMEOUT 900)
    endif()
endif()

# Every clip is heard and none clips; the tunes are equally loud.
add_test(NAME sound.levels COMMAND ${PROJECT_SOURCE_DIR}/tools/measure_sound --check ${baked_sound})

# The contact sheets draw every effect and every enemy on a play sky. It opens a display, as the drawing tests do.
add_test(NAME tools.rig_sheet COMMAND rig_sheet --on nebula ${PROJECT_BINARY_DIR}/rig_sheet_test.png effect:*::0.1
                                      enemies:idle)
set_tests_properties(tools.rig_sheet PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
