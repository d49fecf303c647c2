# The browser build under test (build/web): the web preset (Debian's emscripten), packing the demos'
# own levels as the desktop's replays use them; one fixture configures and builds it. Then the
# pages, served on the loopback address, in Debian's headless Chromium through Selenium.
set(ZORBIT_BUDOWA_WEB ${PROJECT_BINARY_DIR}/web)
add_test(NAME web_budowa
  COMMAND sh -c "\"$0\" -S \"$1\" --preset web -B \"$2\" -DZORBIT_WEB_MAPY=\"$3\" >/dev/null && \"$0\" --build \"$2\" -j2"
          ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${ZORBIT_BUDOWA_WEB} ${PROJECT_SOURCE_DIR}/tests/demo/dane/data/mapy)
set_tests_properties(web_budowa PROPERTIES LABELS web FIXTURES_SETUP web TIMEOUT 900)

find_program(ZORBIT_PYTHON_DEBIANA python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
foreach(nazwa test_dema test_edytor test_gra test_pliki test_strona)
  zorbit_test_pythona(web_${nazwa} COMMAND ${CMAKE_CURRENT_LIST_DIR}/${nazwa}.py
    LABELS web TIMEOUT 600 PYTHON ${ZORBIT_PYTHON_DEBIANA}
    ENVIRONMENT "ZORBIT_BIN=$<TARGET_FILE:zorbit3d>" "ZORBIT_WEB=${ZORBIT_BUDOWA_WEB}")
  set_tests_properties(web_${nazwa} PROPERTIES FIXTURES_REQUIRED web)
endforeach()
