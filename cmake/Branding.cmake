# Refuses, at configure time, branding values that would make broken web addresses.
function(qx_check_branding)
    if(NOT QX_SITE_SCHEME MATCHES "^https?$")
        message(FATAL_ERROR "QX_SITE_SCHEME must be https or http, not '${QX_SITE_SCHEME}'")
    endif()
    # Host names: ASCII letters, digits, dots and hyphens (an IDN host is given in its xn-- form).
    foreach(var QX_SITE_HOST QX_FORUM_HOST)
        if(NOT ${var} MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
            message(FATAL_ERROR "${var} must be a host name of ASCII letters, digits, dots and hyphens, "
                                "without blanks, scheme, port or path; got '${${var}}'")
        endif()
    endforeach()
    # The product path: empty (pages at the site root) or segments of unreserved characters, each ending in /.
    if(NOT QX_PRODUCT_PATH STREQUAL "" AND NOT QX_PRODUCT_PATH MATCHES "^([A-Za-z0-9._~-]+/)+$")
        message(FATAL_ERROR "QX_PRODUCT_PATH must be empty or path segments of ASCII letters, digits and "
                            "- . _ ~, each ending in /, with no blank, ? or #; got '${QX_PRODUCT_PATH}'")
    endif()
endfunction()
