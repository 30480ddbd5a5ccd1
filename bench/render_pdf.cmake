# The whole PDF log of a long well: time, peak memory against the page count, file size.
strata_add_benchmark(render_pdf_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/render_pdf_bench.cpp
    LIBS strata_render strata_las Qt6::Gui)
