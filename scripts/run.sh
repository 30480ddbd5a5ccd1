#!/usr/bin/env bash
# Installs what is missing, builds strataReel (Release) and starts the application.
# On a first start the sample wells of examples/ are copied into the empty input_files folder;
# a folder that already holds anything is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"

inputs=build/bin/input_files
mkdir -p "$inputs"
if [ -z "$(ls -A "$inputs")" ]; then
    cp -n examples/*.las examples/*.csv "$inputs"/
fi
exec ./build/bin/stratareel
