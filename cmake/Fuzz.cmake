# The fuzzers of what comes from outside, built with clang and libFuzzer. Each links only what its reader needs, so that
# the build is quick; see tools/fuzz.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang: use the preset fuzz")
endif()

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)

# The readers and what they rest on, beside the platform, which rests on nothing. Objects are taken from this library
# only where a fuzzer needs them.
set(fuzzed_sources
    src/app/StoreRepair.cpp
    src/bosses/BossCatalogue.cpp
    src/core/state/ClassPlayerPreft.cpp
    src/core/state/StoredKey.cpp
    src/core/state/Timestamp.cpp
    src/core/util/Numbers.cpp
    src/engine/base/Color.cpp
    src/engine/base/Data.cpp
    src/meta/calendar/Calendar.cpp
    src/meta/quests/Goal.cpp
    src/meta/vip/VipStatic.cpp
    src/services/promotion/MoreGames.cpp
    src/services/remote/RemoteConfigManager.cpp
    src/session/fighter/FighterData.cpp
    src/session/fighter/InfoFighter.cpp)
list(TRANSFORM fuzzed_sources PREPEND ${PROJECT_SOURCE_DIR}/)
glob_sources(platform_sources src/platform)
add_library(henfall_fuzzed STATIC ${fuzzed_sources} ${platform_sources})
target_include_directories(henfall_fuzzed PUBLIC src)
target_link_libraries(henfall_fuzzed PUBLIC PkgConfig::LIBRARIES opened_on_need)

# The readers' files hold much that the fuzzers never call, and that rests on the whole game: lld drops it, and does not
# ask for what only that needs.
target_compile_options(henfall_fuzzed PUBLIC -ffunction-sections -fdata-sections)

file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
foreach(fuzzer ${fuzzers})
    get_filename_component(name ${fuzzer} NAME_WE)
    add_executable(${name} ${fuzzer})
    target_link_libraries(${name} PRIVATE henfall_fuzzed)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer -fuse-ld=lld -Wl,--gc-sections)
endforeach()
