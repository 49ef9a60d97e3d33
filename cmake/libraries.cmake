# Third-party libraries. Their Debian packages are listed in packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# What the layers above platform/ see.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET cpp-httplib openssl nlohmann_json)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Enet REQUIRED IMPORTED_TARGET libenet)
if(COUNTERSTEER_ABOVE_PLATFORM)
    return()
endif()

find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 glesv2 openal)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET freetype2 sqlite3 stb tomlplusplus)
pkg_check_modules(Keyring REQUIRED IMPORTED_TARGET libsecret-1)
