#!/usr/bin/env bash
# Installs the Debian packages strataReel needs to build, run and test, skipping those present.
# This list is the one place where the project's dependencies are named.
set -euo pipefail

PACKAGES=(
    # build
    g++ cmake make pkg-config ccache
    # libraries
    qt6-base-dev qt6-svg-dev libgl-dev nlohmann-json3-dev zlib1g-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    # fonts: Liberation Sans is metric-compatible with Helvetica and Arial
    fonts-liberation2 fontconfig
    # test tools: a real PDF reader (poppler's tools, and its library for what they do not show),
    # a real browser, a virtual display
    poppler-utils libpoppler-glib-dev qpdf chromium xvfb xauth
    # sanitizer and fuzzing builds
    clang libclang-rt-14-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
