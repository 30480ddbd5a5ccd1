# Tracks of several curves against one-curve tracks: time per PDF page and per HTML segment.
strata_add_benchmark(track_curves_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/track_curves_bench.cpp
    LIBS strata_render strata_las Qt6::Gui)
