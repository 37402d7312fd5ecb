# For the web, Debian's header-only libraries are compiled from their sources. They are reached through a folder of
# links, because /usr/include as a whole would hide Emscripten's own C library.

set(web_includes "${PROJECT_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${web_includes}")
foreach(entry fmt glm nlohmann stb tiny_gltf.h)
    file(CREATE_LINK "/usr/include/${entry}" "${web_includes}/${entry}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${web_includes}" "${web_includes}/stb")

foreach(library fmt::fmt glm::glm nlohmann_json::nlohmann_json)
    add_library(${library} INTERFACE IMPORTED)
endforeach()

# compile_header(<library> <header> <macro that switches its bodies on>)
function(compile_header library header macro)
    string(MAKE_C_IDENTIFIER "${header}" name)
    set(source "${PROJECT_BINARY_DIR}/third_party/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#define ${macro}\n#include <${header}>\n")
    target_sources(${library} PRIVATE "${source}")
endfunction()

target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

add_third_party_library(stb)
compile_header(stb stb_image.h STB_IMAGE_IMPLEMENTATION)
compile_header(stb stb_image_write.h STB_IMAGE_WRITE_IMPLEMENTATION)
compile_header(stb stb_perlin.h STB_PERLIN_IMPLEMENTATION)
compile_header(stb stb_truetype.h STB_TRUETYPE_IMPLEMENTATION)
compile_header(stb stb_vorbis.h STB_VORBIS_NO_STDIO)

# Where `make web` writes the static site.
set(SITE_DIR "${PROJECT_SOURCE_DIR}/build/web")

set(PLATFORM web)
set(PLATFORM_LIBRARIES stb)
