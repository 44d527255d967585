# The published reference implementation of the hybrid method serves the
# solver tests as an oracle. Only this test program links it, never the program.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CMINPACK REQUIRED IMPORTED_TARGET cminpack)
target_link_libraries(test_gensection PRIVATE PkgConfig::CMINPACK)
