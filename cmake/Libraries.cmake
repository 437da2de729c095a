find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz libutf8proc libzstd sqlite3 pugixml spdlog fmt)
# Opened when they are first needed (platform/LoadedLibrary.h), for they and what they bring take longer to load than
# the rest of the start: only their headers are taken here.
pkg_check_modules(OPENED_ON_NEED REQUIRED libcurl libnotify)
add_library(opened_on_need INTERFACE)
target_include_directories(opened_on_need SYSTEM INTERFACE ${OPENED_ON_NEED_INCLUDE_DIRS})
target_compile_options(opened_on_need INTERFACE ${OPENED_ON_NEED_CFLAGS_OTHER})
find_package(box2d REQUIRED)
