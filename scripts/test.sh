#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zuppix_build -DBUILD_TESTING=ON
export QT_QPA_PLATFORM=offscreen
cd "$ZUPPIX_BUILD"
ctest --output-on-failure --parallel "$(nproc)"
