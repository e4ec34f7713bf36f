# Installing the game (cmake --install) and the Debian package made from the same rules (cpack).
# The program finds its pack at ../share/porutika from its own folder, so BINDIR and DATADIR keep
# their usual places below one prefix.
include(GNUInstallDirs)
set(PK_APP_ID org.porutika.Porutika)  # as platform::APP_ID and the names of the files in dist/

install(TARGETS porutika RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PK_PACK_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/porutika
        PATTERN .stamp EXCLUDE
        PATTERN "icon_*.png" EXCLUDE)

# The menu icons, drawn by the pack generator at these sizes (ICON_SIZES in tools/pack/icon_art.h).
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PK_PACK_DIR}/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PK_APP_ID}.png)
endforeach()
# The AppStream file and the manual page carry the version of project() above, filled in here.
set(PK_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(dist/${PK_APP_ID}.metainfo.xml.in ${PK_DIST_DIR}/${PK_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/porutika.6.in ${PK_DIST_DIR}/porutika.6 @ONLY)
install(FILES dist/${PK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PK_DIST_DIR}/${PK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
# The item tables are Shift_JIS on purpose, the text encoding the game draws; lintian is told so.
install(FILES dist/porutika.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME porutika)

# The manual page and the changelog go compressed, without a time stamp, so that two builds give
# the same package.
set(PK_MAN_PAGE ${PK_DIST_DIR}/porutika.6.gz)
set(PK_CHANGELOG ${PK_DIST_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${PK_MAN_PAGE}
  COMMAND gzip -9nc ${PK_DIST_DIR}/porutika.6 > ${PK_MAN_PAGE}
  DEPENDS ${PK_DIST_DIR}/porutika.6
  COMMENT "Compressing the manual page")
add_custom_command(
  OUTPUT ${PK_CHANGELOG}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/changelog > ${PK_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog
  COMMENT "Compressing the changelog")
add_custom_target(man_page ALL DEPENDS ${PK_MAN_PAGE} ${PK_CHANGELOG})
install(FILES ${PK_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PK_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in a build folder makes porutika_VERSION_ARCH.deb; scripts/build_deb.sh does it all.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME porutika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cat's turn-based dungeon adventure (ぽるてぃか)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The porutika developers <developers@porutika.invalid>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "You guide the cat Tsufiru through dungeon floors that are built afresh\n\
on every visit: fight monsters, gather, equip, eat, drink, read and throw\n\
items, keep her stomach full, dodge traps, trade in shops and go down the\n\
stairs. Three dungeons tell a short story; four save books keep your\n\
adventures.")
# The run-time libraries the program links (SDL2, libpng, the C and C++ libraries), as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian keeps games in /usr/games: the package moves the program there after installing into its
# staging folder (a plain `cmake --install` keeps bin/, which is on every user's path). From
# /usr/games the pack is still at ../share/porutika.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_dir.cmake)
include(CPack)

# The menu entry and AppStream file against Debian's validators, the platform keys in a real
# window under Xvfb, and the volume settings measured with sox; each skips (77) without its tools.
add_test(NAME Desktop.FilesValidate COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/desktop_files_test.sh ${CMAKE_SOURCE_DIR} ${PK_DIST_DIR})
add_test(NAME Desktop.WindowKeys COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/window_keys_test.sh $<TARGET_FILE:porutika>)
add_test(NAME Desktop.Volume COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/volume_test.sh $<TARGET_FILE:porutika>)
add_test(NAME Desktop.CloseButton COMMAND ${CMAKE_SOURCE_DIR}/tests/desktop/close_button_test.sh $<TARGET_FILE:porutika>)
set_tests_properties(Desktop.FilesValidate Desktop.WindowKeys Desktop.Volume Desktop.CloseButton PROPERTIES SKIP_RETURN_CODE 77)
