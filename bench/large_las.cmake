# A LAS file of about 1 GB (opt-in: run by hand, too slow for CI): peak memory of a fresh process
# opening it (inspect_las) and plotting a window of it (write_pdf_log, write_html_log), against
# the LAS reader's bound of the file size plus twice the doubles it holds.
strata_add_benchmark(large_las_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/large_las_bench.cpp
    LIBS strata_render strata_config strata_las Qt6::Gui)
