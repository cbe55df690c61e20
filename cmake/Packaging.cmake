# make package (cpack -G DEB): a Debian package of what cmake --install puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QX_EXECUTABLE_NAME})
set(CPACK_PACKAGE_VERSION ${QX_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "Lunavesk Softwares")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerology: your Ririvoz Idazi Vividu for this year of life")
set(CPACK_PACKAGE_DESCRIPTION
    "QX Ririvoz Idazi Vividu is a small numerology program for the desktop.
Type a first, middle and last name and pick a date of birth: the program
reckons the Ririvoz Idazi Vividu for the current year of life from the
letters of the names and the age, and shows what the number means with a
reading for the year. Back takes you to the filled-in form.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lunavesk Softwares <packages@lunavesk.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QX_SITE_SCHEME}://${QX_SITE_HOST}/${QX_PRODUCT_PATH}ssd.php?page=home-page")
# dpkg-shlibdeps finds the Qt and C++ libraries the program links; links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")

include(CPack)
