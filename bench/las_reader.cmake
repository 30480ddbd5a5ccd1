# LAS reader throughput and peak memory on a generated unwrapped LAS file of about 110 MB, beside
# two floors measured in the same run: reading the bytes, and std::from_chars over the numbers.
strata_add_benchmark(las_reader_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/las_reader_bench.cpp
    LIBS strata_las)
