# The preview of a large well: its first screenful after opening, and one scroll step's repaint.
strata_add_benchmark(preview_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/preview_bench.cpp
    LIBS strata_app Qt6::Widgets)
