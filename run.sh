#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and starts it. The options are the game's; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/cmake/install-packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING >&2
cmake --build "$root/build/release" --target lumentide >&2
exec "$root/build/release/lumentide" "$@"
