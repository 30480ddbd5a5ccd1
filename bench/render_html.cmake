# The whole continuous HTML log of a long well: time, peak memory against the segment count,
# size of a full segment.
strata_add_benchmark(render_html_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/render_html_bench.cpp
    LIBS strata_render strata_las)
