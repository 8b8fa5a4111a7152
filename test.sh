#!/usr/bin/env bash
# Installs what is missing, checks the format, runs clang-tidy and the tests: in release, then under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

cmake/install-packages.sh
find engine Classes jni desktop tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

# The checks of .clang-tidy, on the code as clang reads it. Only what they find is shown, not each file's name.
cmake --preset tidy --log-level=WARNING
run-clang-tidy -p build/tidy -quiet -j "$(nproc)" 2>&1 | { grep -v -e '^clang-tidy' -e ' generated\.$' || true; }

# Both builds make the same pictures, so the second takes them from the first.
export LUMENTIDE_ASSET_CACHE=${LUMENTIDE_ASSET_CACHE:-$PWD/build/asset-cache}
for preset in release sanitize; do
    cmake --preset $preset --log-level=WARNING
    cmake --build build/$preset
    ctest --test-dir build/$preset --parallel "$(nproc)" --output-on-failure --no-tests=error
done
