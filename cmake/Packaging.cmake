# The Debian package: the program, its desktop entry, icons and AppStream metadata under /usr.
# Shared-library dependencies come from dpkg-shlibdeps. The window's font and Qt's platform
# plugins are loaded at run time, so that scan cannot see them: the font package and Qt's
# translations (for its own texts in Italian) are named here,
# and the platform plugins ship in libqt6gui6, which the scan finds through libQt6Gui.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moltrena)
set(CPACK_PACKAGE_VENDOR "Moltrena")
set(CPACK_PACKAGE_CONTACT "Moltrena developers <dev@moltrena.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conjugate image impedances of a two-port")
# The extended description, wrapped at 72 columns as Debian asks.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Moltrena computes the two conjugate image impedances of a linear\n"
    "two-port from its four complex impedance parameters, checks them\n"
    "against both defining relations, and says plainly when no conjugate\n"
    "match exists. The window is in Italian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
