# A correlation section of ten 2,000 ft wells with a template: preparing it, its PDF and its HTML
# page; time, and peak memory against the number of wells. The synthetic wells of the tests write
# their files through GoogleTest's assertions.
strata_add_benchmark(section_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/section_bench.cpp
    LIBS strata_render strata_config strata_las Qt6::Gui GTest::gtest)
# The shipped templates, read from the source tree.
target_compile_definitions(section_bench PRIVATE STRATA_TEMPLATES_DIR="${CMAKE_SOURCE_DIR}/templates")
