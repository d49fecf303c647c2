# The release checks (label wydanie): the desktop entry, the metainfo and the manual page
# through their validators; then the Debian packages built by dpkg-buildpackage from a copy
# of the sources, lintian on them, a look at what the game's package holds, and the
# autopkgtest's own script run against that package unpacked into a staging folder (nothing
# is installed on the machine).
set(ZORBIT_PAKIETY ${CMAKE_CURRENT_BINARY_DIR}/pakiet)
set(ZORBIT_BEZ_UWAG sh ${CMAKE_CURRENT_LIST_DIR}/bez_uwag.sh)

add_test(NAME wydanie_desktop
  COMMAND ${ZORBIT_BEZ_UWAG} desktop-file-validate ${CMAKE_CURRENT_SOURCE_DIR}/${ZORBIT_ID}.desktop)
# --strict fails on warnings and infos too; only the pedantic hints pass.
add_test(NAME wydanie_metainfo
  COMMAND appstreamcli validate --no-net --strict ${CMAKE_CURRENT_SOURCE_DIR}/${ZORBIT_ID}.metainfo.xml)
add_test(NAME wydanie_man
  COMMAND ${ZORBIT_BEZ_UWAG} groff -man -ww -z ${CMAKE_CURRENT_SOURCE_DIR}/zorbit3d.6)

add_test(NAME wydanie_deb
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/zbuduj_deb.sh ${PROJECT_SOURCE_DIR} ${ZORBIT_PAKIETY})
set_tests_properties(wydanie_deb PROPERTIES FIXTURES_SETUP wydanie_deb TIMEOUT 900)
# The packages are named after debian/changelog's version: found by pattern, the game's own
# (zorbit3d_*) apart from its debug symbols (zorbit3d-dbgsym_*).
add_test(NAME wydanie_lintian
  COMMAND sh -c "lintian --pedantic -I --fail-on error,warning --tag-display-limit 0 \"$0\"/zorbit3d_*.changes"
          ${ZORBIT_PAKIETY})
add_test(NAME wydanie_zawartosc
  COMMAND sh -c "\"$0\" \"$1\" \"$2\"/zorbit3d_*.deb" ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/test_zawartosc.py
          ${ZORBIT_PAKIETY})
add_test(NAME wydanie_autopkgtest
  COMMAND sh -c "rm -rf \"$1\" && dpkg-deb -x \"$0\"/zorbit3d_*.deb \"$1\" && \"$2\" \"$1\""
          ${ZORBIT_PAKIETY} ${CMAKE_CURRENT_BINARY_DIR}/rozpakowany ${PROJECT_SOURCE_DIR}/debian/tests/gra)
set_tests_properties(wydanie_lintian wydanie_zawartosc wydanie_autopkgtest PROPERTIES FIXTURES_REQUIRED wydanie_deb)

set_tests_properties(wydanie_desktop wydanie_metainfo wydanie_man wydanie_deb wydanie_lintian
  wydanie_zawartosc wydanie_autopkgtest PROPERTIES LABELS wydanie)
set_tests_properties(wydanie_desktop wydanie_metainfo wydanie_man wydanie_lintian wydanie_zawartosc
  wydanie_autopkgtest PROPERTIES TIMEOUT 120)
