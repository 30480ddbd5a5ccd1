# The window while it opens and plots a large well: how long the job takes and the longest time
# its event loop did not answer meanwhile.
strata_add_benchmark(window_jobs_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_jobs_bench.cpp
    LIBS strata_app Qt6::Widgets)
