# A PDF page with a full lithology column against the same page without it. The synthetic wells
# of the tests write their files through GoogleTest's assertions.
strata_add_benchmark(lithology_column_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/lithology_column_bench.cpp
    LIBS strata_render strata_las Qt6::Gui GTest::gtest)
