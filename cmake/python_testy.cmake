# Python tests, each registered by name: run from the source root with the test toolbox
# (tests/support) and the content tools on PYTHONPATH, and the source root in ZORBIT_ZRODLO.
#   zorbit_test_pythona(NAME COMMAND script args... LABELS label TIMEOUT s [ENVIRONMENT VAR=value...]
#                       [PYTHON interpreter])
# PYTHON names another interpreter: the browser tests' is Debian's own, which sees python3-selenium.
find_program(PYTHON3 python3 REQUIRED)
set(ZORBIT_PYTHONPATH ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/tools/poziomy
  ${PROJECT_SOURCE_DIR}/tools/grafika ${PROJECT_SOURCE_DIR}/tools/dzwieki ${PROJECT_SOURCE_DIR}/web)
string(JOIN ":" ZORBIT_PYTHONPATH ${ZORBIT_PYTHONPATH})

function(zorbit_test_pythona nazwa)
  cmake_parse_arguments(PARSE_ARGV 1 T "" "LABELS;TIMEOUT;PYTHON" "COMMAND;ENVIRONMENT")
  if(NOT T_PYTHON)
    set(T_PYTHON ${PYTHON3})
  endif()
  add_test(NAME ${nazwa} COMMAND ${T_PYTHON} ${T_COMMAND} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set(srodowisko "PYTHONPATH=${ZORBIT_PYTHONPATH}" "ZORBIT_ZRODLO=${PROJECT_SOURCE_DIR}" ${T_ENVIRONMENT})
  set_tests_properties(${nazwa} PROPERTIES LABELS ${T_LABELS} TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${srodowisko}")
endfunction()
