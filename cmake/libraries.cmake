find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(others REQUIRED IMPORTED_TARGET yaml-cpp openal stb libenet)
pkg_check_modules(pixels REQUIRED IMPORTED_TARGET stb libzstd)
find_file(font_file Play-Bold.ttf PATH_SUFFIXES share/fonts/truetype/play share/fonts/TTF REQUIRED)
find_path(recast_headers Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What the engine layer stands on. Only src/platform/ includes these.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${recast_headers})
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::sdl PkgConfig::others PkgConfig::pixels box2d::box2d Recast Detour DetourCrowd)
