# Bakes each sheet of assets/pictures/ by itself, and then packs the sheets of each folder into an atlas.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PICTURE_BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml stb libzstd fmt)

set(picture_sources ${PROJECT_SOURCE_DIR}/assets/pictures)
set(baked_pictures ${PROJECT_BINARY_DIR}/baked/pictures)
set(palette ${picture_sources}/palette.svg)

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake_pictures/*.cpp)
add_executable(bake_pictures ${baker_sources} ${PROJECT_SOURCE_DIR}/src/engine/draw/Fan.cpp)
target_include_directories(bake_pictures PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake_pictures PRIVATE PkgConfig::PICTURE_BAKING)
target_compile_features(bake_pictures PRIVATE cxx_std_20)
# Every build runs it over every pixel, and the libraries under it never free their caches.
target_compile_options(bake_pictures PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_pictures PRIVATE -fno-sanitize=all)
set_source_files_properties(${PROJECT_SOURCE_DIR}/tools/bake_pictures/main.cpp
    PROPERTIES COMPILE_DEFINITIONS HENFALL_PALETTE="${palette}")

file(GLOB sheets CONFIGURE_DEPENDS ${picture_sources}/*/*.svg)
set(sheet_lists)
foreach(sheet ${sheets})
    get_filename_component(name ${sheet} NAME_WLE)
    if(${baked_pictures}/${name}.list IN_LIST sheet_lists)
        message(FATAL_ERROR "${sheet}: another atlas has a sheet of this name")
    endif()
    list(APPEND sheet_lists ${baked_pictures}/${name}.list)
    add_custom_command(
        OUTPUT ${baked_pictures}/${name}.list ${baked_pictures}/${name}.pixels
        COMMAND bake_pictures --sheet ${sheet} ${baked_pictures}
        DEPENDS bake_pictures ${sheet} ${palette}
        COMMENT "Baking the sheet ${name}"
        VERBATIM)
endforeach()

add_custom_command(
    OUTPUT ${baked_pictures}/index.txt
    COMMAND bake_pictures --pack ${baked_pictures} ${sheet_lists}
    DEPENDS bake_pictures ${sheet_lists}
    COMMENT "Packing the atlases"
    VERBATIM)
add_custom_target(pictures ALL DEPENDS ${baked_pictures}/index.txt)
