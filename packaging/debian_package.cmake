# SPDX-License-Identifier: MIT
# The Debian package built by `make package`: everything installed above, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevovod)
set(CPACK_PACKAGE_CONTACT "L'équipe Zevovod <equipe@zevovod.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's folder permissions whatever the umask of the user who builds (0002 on Debian 13).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zevovod.org/)
# English, as Debian descriptions are; the project's own one-line description is French.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercise for young children: paying a price with euro coins")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
A price is shown and the child pays it by clicking the coins in a purse.
Twenty exact payments finish an exercise; level 2 doubles the coins and
raises the prices. The program's texts are in French; started with
--voix, it says them aloud for children who cannot read yet.]])

# The libraries come from the program itself; libqt6svg6 among them, which also holds the
# SVG plugins its coins and icons need. The fonts it asks for by name are not linked: named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2, fonts-dejavu-core")
# Recommended, as the program works without them: Qt's own texts in French (those of a text box's
# menu), Qt's Wayland plug-in, which opens the window in a Wayland session without XWayland, and
# the speech service with its French voice that the program's own voice (--voix) speaks through.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, speech-dispatcher, speech-dispatcher-espeak-ng")

# The two files Debian wants in every package's documentation folder; the changelog is that of
# a native package, which Debian names changelog.gz.
set(debian_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES debian/copyright DESTINATION ${debian_doc_dir})
zevovod_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${debian_doc_dir})

include(CPack)
