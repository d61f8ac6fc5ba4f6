#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds and starts the game.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zuppix_setup
# The developer build, of which only the program is needed here.
cmake -S "$ZUPPIX_ROOT" --preset dev >/dev/null
cmake --build "$ZUPPIX_BUILD" --target zuppix --parallel "$(nproc)"
exec "$ZUPPIX_BUILD/bin/zuppix" "$@"
