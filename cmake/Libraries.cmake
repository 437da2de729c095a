find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz libutf8proc libzstd sqlite3 libcurl libnotify pugixml spdlog fmt)
find_package(box2d REQUIRED)
