# Every dependency is a Debian package installed by scripts/setup.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The table loader parses with simdjson (DOM, dispatched at run time to the best CPU kernel).
find_package(simdjson REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Every picture is read and written by libpng.
find_package(PNG REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
# Standalone asio is header-only.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(norvane_asio INTERFACE)
target_include_directories(norvane_asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(norvane_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(norvane_asio INTERFACE Threads::Threads)
# cpp-httplib: Debian ships it compiled, with its feature macros in the pkg-config file (the
# classes change layout with them). Used by the local game server and the HTTP test services.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(norvane_httplib INTERFACE)
target_link_libraries(norvane_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads OpenSSL::SSL OpenSSL::Crypto)
if(NORVANE_TESTS)
  find_package(GTest REQUIRED)
endif()
