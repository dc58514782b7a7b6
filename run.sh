#!/usr/bin/env bash
# Installs what is missing, builds a Release build in build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build build --target ombrixutils -j"$(nproc)" >/dev/null
exec build/src/app/ombrixutils "$@"
