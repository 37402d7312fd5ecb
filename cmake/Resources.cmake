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

# The abilities' pictures hold third-party glyphs, so they are composed here and not committed.
fetch_npm_package(glyph_package @iconify-json/game-icons@1.2.4
    f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4 icons.json)
find_program(PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ability_art "${PROJECT_SOURCE_DIR}/art/abilities")
add_custom_command(OUTPUT ability_pictures.stamp
    COMMAND "${PYTHON}" "${ability_art}/compose.py" "${glyph_package}/icons.json" "${GENERATED_DIR}/Art/Abilities"
    COMMAND "${CMAKE_COMMAND}" -E touch ability_pictures.stamp
    DEPENDS "${ability_art}/compose.py" "${ability_art}/abilities.txt"
    COMMENT "Composing the abilities' pictures" VERBATIM)
add_custom_target(ability_pictures DEPENDS ability_pictures.stamp)
