# CSV-to-LAS conversion throughput and peak memory on a generated CSV file of about 100 MB.
strata_add_benchmark(csv_convert_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/csv_convert_bench.cpp
    LIBS strata_csv_import strata_las)
