# A Debian package of the installed tree: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME vitkoved)
set(CPACK_PACKAGE_VENDOR "The Vitkoved project")
set(CPACK_PACKAGE_CONTACT "Vitkoved developers <vitkoved@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vitkoved.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for small single-phase mains transformers")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [[
Vitkoved designs single-phase mains transformers as radio amateurs wind
them: from the primary voltage, up to ten secondary windings and the core at
hand it computes the design power, whether the core fits, the primary
current, and the turns, wire cross-section and bare wire diameter of every
winding.
.
Its core picker takes a standard E-I plate and stack, or the sizes of an
E-I core, a tape-wound U core or a toroid of one's own. Its winding sheet
lays the windings on the core, checks that they fit, and tells what the
transformer will do at full load: the voltages off load and under load, the
loss in the steel, the efficiency and the temperature rise. Designs are kept
in files, and a report of a design is written as a PDF or printed.]])
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Dependencies come from the libraries the executable links, not from a list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian catalogue translates the standard dialog buttons; the
# libraries are added to it by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The debugging symbols stay in the build tree, not in the package.
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package's own documents: the copyright in Debian's machine-readable
# form, and the changelog compressed as Debian keeps it (gzip -9, without
# the name and time of the file, so that two builds give the same bytes).
find_program(GZIP gzip REQUIRED)
set(VITKOVED_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${VITKOVED_CHANGELOG_GZ}
    COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${VITKOVED_CHANGELOG_GZ}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
    VERBATIM)
add_custom_target(vitkoved_changelog ALL DEPENDS ${VITKOVED_CHANGELOG_GZ})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${VITKOVED_CHANGELOG_GZ}
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
