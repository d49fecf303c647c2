# Replays of committed demos. Each tests/demo/<name>.demo is played headlessly by the real
# program in tests/demo/dane (its own level files) and its dump is compared line by line with
# <name>.zrzut. The demos are made from <name>.plan by demo_z_planu; the odnow_dema target remakes both.
add_executable(demo_z_planu ${CMAKE_CURRENT_LIST_DIR}/demo_z_planu.cpp)
target_link_libraries(demo_z_planu PRIVATE zorbit_fake)

foreach(nazwa koniec menu wygrana)
  zorbit_test_pythona(demo_${nazwa}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/porownaj.py $<TARGET_FILE:zorbit3d> ${CMAKE_CURRENT_LIST_DIR}/${nazwa}.demo
    LABELS demo TIMEOUT 120)
endforeach()
