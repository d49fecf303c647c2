# The real platform layer, without the game: programs of their own, since they link the real
# implementation rather than the fake.
# The sound on SDL (its disk and dummy drivers).
add_executable(dzwiek_sdl ${CMAKE_CURRENT_LIST_DIR}/dzwiek_sdl_test.cpp)
target_link_libraries(dzwiek_sdl PRIVATE zorbit_platform_glut PkgConfig::SDL2 GTest::gtest_main)
gtest_discover_tests(dzwiek_sdl PROPERTIES LABELS unit TIMEOUT 60 DISCOVERY_TIMEOUT 60)
# The real clock, timers, random source and switches of a replay, without a window.
add_executable(zegar_dema ${CMAKE_CURRENT_LIST_DIR}/zegar_dema_test.cpp)
target_link_libraries(zegar_dema PRIVATE zorbit_platform_glut GTest::gtest_main)
target_compile_definitions(zegar_dema PRIVATE ${ZORBIT_ZRODLO_DEF})
gtest_discover_tests(zegar_dema PROPERTIES LABELS unit TIMEOUT 60 DISCOVERY_TIMEOUT 60)
# Controllers: the mapping alone, then the real layer with SDL's virtual controller.
add_executable(pad_mapa ${CMAKE_CURRENT_LIST_DIR}/pad_mapa_test.cpp)
target_link_libraries(pad_mapa PRIVATE zorbit_platform_glut GTest::gtest_main)
gtest_discover_tests(pad_mapa PROPERTIES LABELS unit TIMEOUT 60 DISCOVERY_TIMEOUT 60)
add_executable(pad_sdl ${CMAKE_CURRENT_LIST_DIR}/pad_sdl_test.cpp)
target_link_libraries(pad_sdl PRIVATE zorbit_platform_glut PkgConfig::SDL2 GTest::gtest_main)
gtest_discover_tests(pad_sdl PROPERTIES LABELS unit TIMEOUT 60 ENVIRONMENT SDL_AUDIODRIVER=dummy
  DISCOVERY_TIMEOUT 60)
# No SDL: a libSDL2-2.0.so.0 without SDL's functions, found first through the library path.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/bez_sdl/pusta.c "int zorbit_bez_sdl;\n")
add_library(sdl_pusta SHARED ${CMAKE_CURRENT_BINARY_DIR}/bez_sdl/pusta.c)
set_target_properties(sdl_pusta PROPERTIES OUTPUT_NAME SDL2-2.0 SUFFIX .so.0
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bez_sdl)
add_executable(pad_bez_sdl ${CMAKE_CURRENT_LIST_DIR}/pad_bez_sdl_test.cpp)
target_link_libraries(pad_bez_sdl PRIVATE zorbit_platform_glut GTest::gtest_main)
add_dependencies(pad_bez_sdl sdl_pusta)
gtest_discover_tests(pad_bez_sdl PROPERTIES LABELS unit TIMEOUT 60
  ENVIRONMENT LD_LIBRARY_PATH=${CMAKE_CURRENT_BINARY_DIR}/bez_sdl DISCOVERY_TIMEOUT 60)
# The browser's gestures, pure logic: the source alone, since only the browser's platform links it.
add_executable(gesty ${CMAKE_CURRENT_LIST_DIR}/gesty_test.cpp ${PROJECT_SOURCE_DIR}/src/platform/gesty.cpp)
target_link_libraries(gesty PRIVATE zorbit_platform GTest::gtest_main)
gtest_discover_tests(gesty PROPERTIES LABELS unit TIMEOUT 60 DISCOVERY_TIMEOUT 60)
