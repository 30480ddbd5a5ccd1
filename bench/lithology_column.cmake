# A PDF page with a full lithology column against the same page without it.
strata_add_benchmark(lithology_column_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/lithology_column_bench.cpp
    LIBS strata_render strata_las Qt6::Gui)
