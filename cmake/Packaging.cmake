# A Debian package of the installed tree: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME vitkoved)
set(CPACK_PACKAGE_VENDOR "The Vitkoved project")
set(CPACK_PACKAGE_CONTACT "vitkoved@example.org")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vitkoved.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for small mains transformers on E-shaped cores")
set(CPACK_PACKAGE_DESCRIPTION
    "Vitkoved designs single-phase mains transformers as radio amateurs wind them: \
from the primary voltage, up to ten secondary windings and the core at hand it \
computes the design power, whether the core fits, the primary current, and the \
turns, wire cross-section and bare wire diameter of every winding.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Dependencies come from the libraries the executable links, not from a list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian catalogue translates the standard dialog buttons; the
# libraries are added to it by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
