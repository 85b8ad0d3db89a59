#!/usr/bin/env bash
# Installs what is missing, builds the program in the release preset and starts it.
# Its data folder "schach" lies beside the program (build/release/src/app/schach)
# when that place is writable; ZORVAN_DATA names another folder to hold it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zorvan
exec build/release/src/app/zorvan "$@"
