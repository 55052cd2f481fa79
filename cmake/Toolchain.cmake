set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Where the loadable modules lie, seen from the folder above the program's: the same when built and when installed.
set(ZEVA_MODULE_DIR lib/zeva-music)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers # designated initialisers name only the fields that matter
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> # false alarms inside std::string with GCC 12
    -fPIC -fvisibility=hidden -fvisibility-inlines-hidden -ffunction-sections -fdata-sections)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(LINKER:--gc-sections LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let separate checkouts share one cache; the sloppiness lets it keep precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(ZEVA_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(ZEVA_FUZZ "Gather coverage for libFuzzer in every library, and build the fuzz targets" OFF)
if(ZEVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ZEVA_SANITIZE)
    add_compile_options(-fsanitize=${ZEVA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEVA_SANITIZE})
endif()
