# Runs the configure-time check of the branding values given with -D, as a script.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Branding.cmake)
qx_check_branding()
message(STATUS "branding accepted: ${QX_SITE_SCHEME}://${QX_SITE_HOST}/${QX_PRODUCT_PATH}, forum ${QX_FORUM_HOST}")
