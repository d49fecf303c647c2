# The content tools: level checker and compiler, picture and sound generators. Each test
# rebuilds what we ship from its source and compares it byte for byte with data/; the last
# checks that the tools' board size, cell codes and file lists are the game's. The level tools
# check through the game's own rules, so they run the game built here.
foreach(zorbit_narzedzie poziomy grafika dzwieki zgodnosc katalogi)
  zorbit_test_pythona(narzedzia_${zorbit_narzedzie}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_${zorbit_narzedzie}.py LABELS unit TIMEOUT 120
    ENVIRONMENT "ZORBIT_GRA=$<TARGET_FILE:zorbit3d>")
endforeach()
