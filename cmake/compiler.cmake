set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# One kind of build: fast enough to ship, with asserts and line numbers left in.
add_compile_options(-O2 -g1 -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What nearly every file includes, compiled once. Without it, a build shows the includes a file leans on and does
# not name, and clang-tidy can read the compile database (clang does not read g++'s precompiled headers).
option(GRAVESHIFT_PCH "Precompile the headers nearly every file includes" ON)
set(common_headers <algorithm> <array> <bitset> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# ./check --sanitize builds a folder of its own with this on: any report from either sanitizer ends the program.
option(GRAVESHIFT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GRAVESHIFT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The instrumentation hides from g++ 12 that libstdc++'s own regex and function states are set, and it warns.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()
