# The end-to-end tests again on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking on), label asan: the build goes to build/asan (the asan preset), then every
# end-to-end test runs on it under sprawdz.py, which fails on any report from our code.
set(ZORBIT_BUDOWA_ASAN ${PROJECT_BINARY_DIR}/asan)
add_test(NAME asan_budowa
  COMMAND sh -c "\"$0\" -S \"$1\" --preset asan -B \"$2\" >/dev/null && \"$0\" --build \"$2\" -j2"
          ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR} ${ZORBIT_BUDOWA_ASAN})
set_tests_properties(asan_budowa PROPERTIES LABELS asan FIXTURES_SETUP asan TIMEOUT 900)
foreach(nazwa IN LISTS ZORBIT_E2E)
  zorbit_test_pythona(asan_${nazwa}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/sprawdz.py ${CMAKE_CURRENT_LIST_DIR}/../e2e/${nazwa}.py
    LABELS asan TIMEOUT 600 ENVIRONMENT "ZORBIT_BIN=${ZORBIT_BUDOWA_ASAN}/zorbit3d")
  set_tests_properties(asan_${nazwa} PROPERTIES FIXTURES_REQUIRED asan)
endforeach()
