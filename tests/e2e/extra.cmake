# The virtual controller preloaded into the game by test_pad.py: SDL's headers only, since it
# uses the libSDL2 the game opens itself. Built beside the tests, never installed.
find_package(Threads REQUIRED)
add_library(pad_wirtualny MODULE ${CMAKE_CURRENT_LIST_DIR}/pad_wirtualny.c)
target_include_directories(pad_wirtualny SYSTEM PRIVATE ${SDL2_INCLUDE_DIRS})
target_link_libraries(pad_wirtualny PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
set_property(TEST e2e_test_pad APPEND PROPERTY ENVIRONMENT "ZORBIT_PAD_WIRTUALNY=$<TARGET_FILE:pad_wirtualny>")
