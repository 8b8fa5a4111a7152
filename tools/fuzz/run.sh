#!/usr/bin/env bash
# Fuzzes each reader of outside data for so many seconds (600 unless given), and fails on a finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}

cmake/install-packages.sh
cmake --preset fuzz --log-level=WARNING
cmake --build build/fuzz --target lumentide-fuzz

# Saving waits for the disk, so the scratch folders go into memory.
export TMPDIR=/dev/shm
cd build/fuzz
printf '%s\n' json archive save plist texture level featured | xargs -P "$(nproc)" -I TARGET sh -c "
    ./lumentide-fuzz --TARGET corpus/TARGET -max_total_time=$seconds -timeout=20 -artifact_prefix=TARGET- 2>TARGET.log
    status=\$?; echo TARGET: \$(tail -n 1 TARGET.log); exit \$status"
