# The programs look for two folders beside themselves: "resources", which is the repository's, and "generated", which
# holds what the build brings in or composes.

set(GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${PROJECT_BINARY_DIR}/resources" SYMBOLIC)

function(bring_in_font name file)
    find_file(FONT_${name} "${file}" REQUIRED NO_CMAKE_FIND_ROOT_PATH PATHS /usr/share/fonts
        PATH_SUFFIXES truetype/lato truetype/dejavu opentype/league-spartan)
    get_filename_component(extension "${file}" LAST_EXT)
    configure_file("${FONT_${name}}" "${GENERATED_DIR}/Fonts/${name}${extension}" COPYONLY)
endfunction()

bring_in_font(Heading LeagueSpartan-Bold.otf)
bring_in_font(Text Lato-Regular.ttf)
bring_in_font(TextBold Lato-Bold.ttf)
bring_in_font(TextItalic Lato-Italic.ttf)
bring_in_font(Fallback DejaVuSans.ttf)
