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
# A finding of the undefined-behaviour sanitizer names the calls that led to it, as one of the address sanitizer does.
export UBSAN_OPTIONS=print_stacktrace=1
cd build/fuzz

# A run stops at its first finding, so each seed is read alone first, and a finding in one hides none in the others.
fuzz() {
    local target=$1 status=0
    # Every start on a folder sows the target's seeds into it; this one does nothing else.
    mkdir -p "corpus/$target"
    ./lumentide-fuzz "--$target" "corpus/$target" -help=1 >/dev/null 2>&1
    : >"$target.log"
    for seed in "corpus/$target"/seed-*; do ./lumentide-fuzz "--$target" "$seed" 2>>"$target.log" || status=1; done
    if [ $status = 0 ]; then
        ./lumentide-fuzz "--$target" "corpus/$target" -max_total_time="$seconds" -timeout=20 \
            -artifact_prefix="$target-" 2>>"$target.log" || status=$?
    fi
    echo "$target: $(tail -n 1 "$target.log")"
    return $status
}
export -f fuzz
export seconds
printf '%s\n' json archive save counts plist texture level featured | xargs -P "$(nproc)" -I TARGET bash -c 'fuzz TARGET'
