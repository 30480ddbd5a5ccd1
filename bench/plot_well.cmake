# One Plot of a 500 ft window of a 56 MB well (PDF, companion file and HTML) against a single
# reading of the same file: what the whole command costs beyond reading the well once.
strata_add_benchmark(plot_well_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_well_bench.cpp
    LIBS strata_workflow strata_las Qt6::Gui)
