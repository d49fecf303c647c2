# Remaking every generated file in place, after a wanted change to a generator or to the game:
#   cmake --build <dir> --target odnow
# remakes the levels (data/mapy from poziomy/), the pictures and icons (data/gfx, packaging/ikony),
# the sounds (data/sfx), the BMP reader's fixtures (tests/render/bmp), the golden screenshots
# (tests/e2e/wzorce), the README's picture of the editor (docs/) and the demos with their dumps
# (tests/demo). Each part is a target of its own: poziomy, grafika, dzwieki, odnow_bmp, odnow_wzorce,
# odnow_zrzut_edytora, odnow_dema. Needs the tests' build
# (ZORBIT_TESTS), for demo_z_planu. Review the changes with git diff before committing them.
include(${CMAKE_CURRENT_LIST_DIR}/python_testy.cmake)

# The BMP reader's fixtures: ImageMagick writes the bitmaps, in the layouts the reader must take,
# from three small hand-written pictures. obraz.ppm: 5 by 3, fifteen colours, so rows of 5 pixels
# need padding at every depth; paski.ppm: 13 by 4, twenty colours with runs for run-length coding
# to find; czb.pbm: 13 by 4 in black and white, 13 bits a row crossing a byte boundary.
set(ZORBIT_BMP_FIKSY   # convert's arguments, one fixture a line
  "obraz.ppm BMP3:im_24.bmp"
  "obraz.ppm BMP2:im_24_rdzen.bmp"
  "obraz.ppm BMP:im_24_v5.bmp"
  "obraz.ppm -type Palette BMP3:im_4.bmp"
  "paski.ppm -type Palette -compress None BMP3:im_8.bmp"
  "paski.ppm -type Palette BMP2:im_8_rdzen.bmp"
  "paski.ppm -type Palette -compress RLE BMP3:im_rle8.bmp"
  "czb.pbm -type Bilevel BMP3:im_1.bmp")
set(zorbit_polecenia)
foreach(fiks IN LISTS ZORBIT_BMP_FIKSY)
  separate_arguments(argumenty UNIX_COMMAND "${fiks}")
  list(APPEND zorbit_polecenia COMMAND convert ${argumenty})
endforeach()
add_custom_target(odnow_bmp ${zorbit_polecenia}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/render/bmp
  COMMENT "Writing the BMP reader's fixtures into tests/render/bmp"
  VERBATIM)

# A picture the real program draws, by a test of its own run with --zapisz.
function(zorbit_odnow_zrzut nazwa test opis)
  add_custom_target(${nazwa}
    COMMAND ${CMAKE_COMMAND} -E env "PYTHONPATH=${ZORBIT_PYTHONPATH}" "ZORBIT_ZRODLO=${PROJECT_SOURCE_DIR}"
            "ZORBIT_BIN=$<TARGET_FILE:zorbit3d>" ${PYTHON3} ${PROJECT_SOURCE_DIR}/tests/e2e/${test} --zapisz
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "${opis}"
    VERBATIM)
endfunction()

# The golden screenshots, from the real program on the data just remade.
zorbit_odnow_zrzut(odnow_wzorce test_zrzuty.py "Drawing the golden screenshots into tests/e2e/wzorce")
add_dependencies(odnow_wzorce zorbit3d poziomy grafika dzwieki)

# The README's picture of the editor, from the real program on the levels just remade.
zorbit_odnow_zrzut(odnow_zrzut_edytora test_edytor.py "Drawing the README's picture of the editor into docs/")
add_dependencies(odnow_zrzut_edytora zorbit3d poziomy grafika)

# The demos' own levels, each demo from its plan and each dump from its demo.
add_custom_target(odnow_dema
  COMMAND ${CMAKE_COMMAND} -DPYTHON3=${PYTHON3} -DZORBIT=$<TARGET_FILE:zorbit3d>
          -DDEMO_Z_PLANU=$<TARGET_FILE:demo_z_planu> -DZRODLO=${PROJECT_SOURCE_DIR}
          -DROBOCZY=${PROJECT_BINARY_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/odnow_dema.cmake
  COMMENT "Making the demos and their dumps in tests/demo"
  VERBATIM)
add_dependencies(odnow_dema zorbit3d demo_z_planu)

add_custom_target(odnow)
add_dependencies(odnow poziomy grafika dzwieki odnow_bmp odnow_wzorce odnow_zrzut_edytora odnow_dema)
