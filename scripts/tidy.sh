#!/usr/bin/env bash
# clang-tidy over the sources of engine/ and game/ with the checks of .clang-tidy (their
# headers too); ends non-zero on any finding. A file whose preprocessed text has not changed
# since a run that found nothing in it is not checked again (BUILD-DIR/tidy-passed).
# Usage: scripts/tidy.sh BUILD-DIR [JOBS]   (BUILD-DIR: a configured build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/tidy.py "$@"
