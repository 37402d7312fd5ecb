# On the desktop the libraries are Debian's own builds.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

set(PLATFORM desktop)
set(PLATFORM_LIBRARIES SDL2::SDL2 CURL::libcurl PkgConfig::GLES PkgConfig::OPENAL PkgConfig::STB)
