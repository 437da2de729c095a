# Bakes each tune and each sheet of effects by itself, and then joins their lists of clips into one index.
foreach(tool abc2midi mftext fluidsynth sox)
    find_program(TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(baked_sound ${PROJECT_BINARY_DIR}/baked/sound)
set(sound_baker ${PROJECT_SOURCE_DIR}/tools/bake_sound)

file(GLOB sound_sources CONFIGURE_DEPENDS assets/effects/*.sfx assets/music/*.abc)
set(clip_lists)
foreach(source ${sound_sources})
    get_filename_component(name ${source} NAME)
    list(APPEND clip_lists ${baked_sound}/${name}.list)
    add_custom_command(
        OUTPUT ${baked_sound}/${name}.list
        COMMAND ${sound_baker} ${source} ${baked_sound} ${SOUNDFONT}
        DEPENDS ${sound_baker} ${source}
        COMMENT "Baking ${name}"
        VERBATIM)
endforeach()

add_custom_command(
    OUTPUT ${baked_sound}/index.txt
    COMMAND sort -o ${baked_sound}/index.txt ${clip_lists}
    DEPENDS ${clip_lists}
    COMMENT "Listing the clips"
    VERBATIM)
add_custom_target(sound ALL DEPENDS ${baked_sound}/index.txt)
