# Third-party code: Debian's packages, and pinned npm archives for what Debian lacks.

set(DOWNLOADS_DIR "${PROJECT_SOURCE_DIR}/build/downloads")

# Unpacks the given paths of an npm package, checked against its hash, and sets `out` to the package's folder.
function(fetch_npm_package out package sha256)
    string(MAKE_C_IDENTIFIER "${package}" name)
    set(folder "${DOWNLOADS_DIR}/${name}")
    if(NOT EXISTS "${folder}/unpacked")
        message(STATUS "Fetching ${package}")
        file(REMOVE_RECURSE "${folder}")
        file(MAKE_DIRECTORY "${folder}")
        execute_process(COMMAND npm pack --silent --prefer-offline "${package}" WORKING_DIRECTORY "${folder}"
            OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(SHA256 "${folder}/${archive}" actual)
        if(NOT actual STREQUAL sha256)
            message(FATAL_ERROR "${package} has the SHA-256 ${actual}, not ${sha256}.")
        endif()
        list(TRANSFORM ARGN PREPEND "package/" OUTPUT_VARIABLE paths)
        file(ARCHIVE_EXTRACT INPUT "${folder}/${archive}" DESTINATION "${folder}" PATTERNS ${paths})
        file(REMOVE "${folder}/${archive}")
        file(TOUCH "${folder}/unpacked")
    endif()
    set(${out} "${folder}/package" PARENT_SCOPE)
endfunction()

# Each sets PLATFORM, the folder under src/engine/platform/ to build, and PLATFORM_LIBRARIES.
if(EMSCRIPTEN)
    include(WebDependencies)
else()
    include(DesktopDependencies)
endif()

find_package(yoga QUIET)
if(NOT yoga_FOUND)
    fetch_npm_package(yoga_package react-native@0.73.11
        b991749f1823842d2f9d7ba36803baa0bb3ab05e7c9a88b4c074355d0d6c9cc2 ReactCommon/yoga)
    sources_under(yoga_sources "${yoga_package}/ReactCommon/yoga/yoga")
    add_third_party_library(yogacore ${yoga_sources})
    target_include_directories(yogacore SYSTEM PUBLIC "${yoga_package}/ReactCommon/yoga")
    add_library(yoga::yogacore ALIAS yogacore)
endif()
