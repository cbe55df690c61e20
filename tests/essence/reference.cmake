# The reckoning as the first version of the program offered it (essence.h): the tests, the fuzzer and the
# benchmarks hold the one reckoning to it; the program itself no longer calls it.
if(NOT TARGET qx_essence_reference)
    add_library(qx_essence_reference STATIC
        ${CMAKE_CURRENT_LIST_DIR}/essence.cpp ${CMAKE_CURRENT_LIST_DIR}/essence.h)
    target_include_directories(qx_essence_reference PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
    target_link_libraries(qx_essence_reference PUBLIC qx_essence)
endif()
