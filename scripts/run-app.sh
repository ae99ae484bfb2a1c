#!/usr/bin/env bash
# Installs what is needed, builds the app and runs it from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target inkovara
exec ./build/src/inkovara "$@"
