#!/usr/bin/env bash
# Runs every fuzz target briefly from a fixed seed; ./fuzz.sh runs them longer.
set -euo pipefail
cd "$(dirname "$0")/.."
exec ./fuzz.sh --runs 20000
