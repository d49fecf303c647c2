# The real program's soak run (label long): random keys for 25 s, memory flat, SIGTERM within a second.
# By hand, for longer: PYTHONPATH=tests/support python3 tests/wytrwalosc/gra.py SECONDS [SEED]
zorbit_test_pythona(wytrwalosc_gry COMMAND ${CMAKE_CURRENT_LIST_DIR}/gra.py 25
  LABELS long TIMEOUT 180 ENVIRONMENT "ZORBIT_BIN=$<TARGET_FILE:zorbit3d>")
