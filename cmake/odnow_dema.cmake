# The odnow_dema target's work (cmake -P; PYTHON3, ZORBIT, DEMO_Z_PLANU, ZRODLO and ROBOCZY given): compiles
# tests/demo/poziomy into tests/demo/dane, plays every <name>.plan into <name>.demo with
# demo_z_planu, replays each demo on the real program into <name>.zrzut, and fails when the real
# program's replay is not the game the plan played.
set(DEMA ${ZRODLO}/tests/demo)
file(GLOB poziomy ${DEMA}/poziomy/*.txt)
execute_process(COMMAND ${PYTHON3} ${ZRODLO}/tools/poziomy/poziomy.py --wyjscie ${DEMA}/dane/data/mapy ${poziomy}
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB plany ${DEMA}/*.plan)
foreach(plan IN LISTS plany)
  string(REGEX REPLACE "\\.plan$" "" nazwa "${plan}")
  get_filename_component(krotka ${nazwa} NAME)
  set(zagrany ${ROBOCZY}/${krotka}.zagrany.zrzut)   # the game as the plan played it
  execute_process(COMMAND ${DEMO_Z_PLANU} ${plan} ${nazwa}.demo ${zagrany}
    WORKING_DIRECTORY ${DEMA}/dane COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${ZRODLO}/tests/support
    ${PYTHON3} ${DEMA}/porownaj.py ${ZORBIT} ${nazwa}.demo --zapisz
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${zagrany} ${nazwa}.zrzut RESULT_VARIABLE rozne)
  if(rozne)
    message(FATAL_ERROR "${nazwa}.demo: the real program's replay (${nazwa}.zrzut) is not the game "
      "the plan played (${zagrany})")
  endif()
  file(REMOVE ${zagrany})
endforeach()
