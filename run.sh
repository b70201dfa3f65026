#!/usr/bin/env bash
# Builds ZOL and starts it with the given arguments, for example: ./run.sh 12/31/2027 /6
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/tools/packages.sh"
"$here/tools/ensure-packages" "${build_packages[@]}"

build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZOL_BUILD_TESTS=OFF >/dev/null
"$here/tools/build" zol "$build" --parallel
exec "$build/app/zol" "$@"
