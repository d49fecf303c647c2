# The message catalogs. po/LINGUAS names the languages; each po/CODE.po is checked and compiled by
# msgfmt, and the .mo files are compiled into the game (state/katalog.h), so a language needs no
# locale on the machine (most containers have only C, C.UTF-8 and POSIX) and no file beside the
# game, and the browser build, whose C library has no locales, carries them the same way.
#   cmake --build <dir> --target tlumaczenia
# remakes po/zorbit3d.pot from the sources with xgettext and merges it into every catalog with
# msgmerge; translators then fill in what msgmerge left empty or fuzzy.
find_program(ZORBIT_MSGFMT msgfmt REQUIRED)
set(ZORBIT_PO ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${ZORBIT_PO}/LINGUAS ZORBIT_JEZYKI REGEX "^[^#]")
string(REPLACE " " ";" ZORBIT_JEZYKI "${ZORBIT_JEZYKI}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORBIT_PO}/LINGUAS)

set(zorbit_mo)
foreach(jezyk IN LISTS ZORBIT_JEZYKI)
  set(mo ${PROJECT_BINARY_DIR}/po/${jezyk}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/po
    COMMAND ${ZORBIT_MSGFMT} --check -o ${mo} ${ZORBIT_PO}/${jezyk}.po
    DEPENDS ${ZORBIT_PO}/${jezyk}.po
    COMMENT "Compiling the ${jezyk} catalog"
    VERBATIM)
  list(APPEND zorbit_mo ${jezyk}=${mo})
  list(APPEND zorbit_mo_pliki ${mo})
endforeach()
set(ZORBIT_KATALOGI_CPP ${PROJECT_BINARY_DIR}/po/katalogi.cpp)
add_custom_command(OUTPUT ${ZORBIT_KATALOGI_CPP}
  COMMAND ${CMAKE_COMMAND} "-DKATALOGI=${zorbit_mo}" -DWYJSCIE=${ZORBIT_KATALOGI_CPP}
          -P ${PROJECT_SOURCE_DIR}/cmake/osadz_katalogi.cmake
  DEPENDS ${zorbit_mo_pliki} ${PROJECT_SOURCE_DIR}/cmake/osadz_katalogi.cmake
  COMMENT "Compiling the catalogs into the game"
  VERBATIM)

find_program(ZORBIT_MSGMERGE msgmerge)
if(ZORBIT_MSGMERGE)
  set(zorbit_scalenia)
  foreach(jezyk IN LISTS ZORBIT_JEZYKI)
    list(APPEND zorbit_scalenia COMMAND ${ZORBIT_MSGMERGE} --quiet --update --backup=none --no-wrap
         ${ZORBIT_PO}/${jezyk}.po ${ZORBIT_PO}/zorbit3d.pot)
  endforeach()
  add_custom_target(tlumaczenia
    COMMAND sh ${ZORBIT_PO}/szablon.sh ${ZORBIT_PO}/zorbit3d.pot ${PROJECT_VERSION}
    ${zorbit_scalenia}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Remaking po/zorbit3d.pot from the sources and merging it into the catalogs"
    VERBATIM)
endif()
