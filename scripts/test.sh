#!/usr/bin/env bash
# Installs what is missing, builds strataReel and runs the whole test suite through CTest, twice:
# the Release build, and the same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (g++). Then builds the libFuzzer targets with clang and runs each for a few seconds over its
# seed inputs. Any failure, sanitizer report or fuzzing finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)
root=$(pwd)
# ccache (picked up by CMakeLists.txt) keys objects on paths relative to the clone, so a fresh
# clone in another folder reuses what an earlier run compiled.
export CCACHE_BASEDIR="$root"

echo "== Release build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Sanitizer build and tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
# Leaks inside the platform's libraries (fontconfig, Qt's platform plugins) are suppressed by
# scripts/lsan.supp; leaks in our code are reported. Test discovery runs the test programs while
# building, so the options hold for the build too.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Unoptimised and without debug information, it compiles in about half the time of -O1 -g and
# runs the tests only slightly slower; reports name functions, rebuild with -g for file and line.
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DSTRATA_SANITIZE=ON -DSTRATA_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== Fuzz targets (clang, libFuzzer): a short run of each over its seeds"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTRATA_BUILD_FUZZERS=ON -DSTRATA_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz --target strata_fuzzers -j "$jobs"
for target in las_reader csv_import companion_config log_template tops_csv survey_csv lithology_csv \
    fill_pattern log_drawing; do
    # New inputs go to a scratch folder, so the seeds in the repository stay as committed.
    scratch=$(mktemp -d)
    log="build-fuzz/fuzz_$target.log"
    if build-fuzz/bin/fuzz/fuzz_$target -max_total_time=5 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/${target}_" "$scratch" "fuzz/seeds/$target" >"$log" 2>&1; then
        echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs, no findings"
        rm -rf "$scratch"
    else
        tail -n 60 "$log" >&2
        rm -rf "$scratch"
        echo "fuzz_$target found a fault; the input is kept in build-fuzz/" >&2
        exit 1
    fi
done
echo "== All tests passed"
