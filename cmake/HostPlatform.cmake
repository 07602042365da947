# The window front end: SDL2 with SDL_ttf (text) and SDL_image (screenshots), from the system.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VELMORA_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
target_link_libraries(velmora_host PRIVATE PkgConfig::VELMORA_SDL2)

# The script bridge (host/lua/): Lua 5.4 from the system. Only host/lua/ includes its headers.
pkg_check_modules(VELMORA_LUA REQUIRED IMPORTED_TARGET lua5.4)
target_link_libraries(velmora_host PRIVATE PkgConfig::VELMORA_LUA)
