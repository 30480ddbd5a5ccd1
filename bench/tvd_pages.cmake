# PDF pages of a million-station well drawn in TVD from a 20,000-station survey, against MD.
strata_add_benchmark(tvd_pages_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tvd_pages_bench.cpp
    LIBS strata_render strata_las Qt6::Gui)
