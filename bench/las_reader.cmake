# LAS reader throughput (every processor and one thread) and peak memory on a generated unwrapped
# LAS file of about 110 MB, beside two floors measured in the same run: reading the bytes, and
# std::from_chars over the numbers; then whole processes, stratareel-cli inspect against
# numpy.loadtxt (when a python3 with numpy is found) on a 56 MB log.
strata_add_benchmark(las_reader_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/las_reader_bench.cpp
    LIBS strata_las)
target_compile_definitions(las_reader_bench PRIVATE
    STRATA_CLI_PATH="$<TARGET_FILE:stratareel-cli>")
add_dependencies(las_reader_bench stratareel-cli)
