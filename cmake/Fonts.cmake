# Links the system's fonts into the baked folder, under the names by which the game opens them.
function(link_font name file)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/league-spartan opentype/noto ${ARGN})
    if(FONT_${name})
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/baked/fonts)
        file(CREATE_LINK ${FONT_${name}} ${PROJECT_BINARY_DIR}/baked/fonts/${name} SYMBOLIC)
    endif()
endfunction()

link_font(body LeagueSpartan-SemiBold.otf REQUIRED)
link_font(title LeagueSpartan-ExtraBold.otf REQUIRED)
link_font(fallback NotoSansCJK-Bold.ttc)
