#!/usr/bin/env bash
# Shows that -DBUILD_TESTING=OFF needs neither GoogleTest, Qt Test nor Google
# Benchmark: in a mount namespace of its own, the CMake configurations and
# headers of those packages are hidden behind empty folders, as on a machine
# that never had them. There a configure with the tests must fail (or the
# hiding hid nothing), while one without them must configure, build and
# install the program, its companion and their resources, and nothing else.
#   tools/check-build-without-tests.sh [build folder to keep; by default a temporary one]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ "${KELVANO_PACKAGES_HIDDEN:-}" != 1 ]; then
  # Root makes the namespace directly; anyone else as root of a user namespace.
  if [ "$(id -u)" = 0 ]; then unshare_options=(--mount); else unshare_options=(--mount --map-root-user); fi
  # A sandbox that allows no mount namespace cannot hide the packages: say so
  # and leave the check to a machine that can.
  if ! unshare "${unshare_options[@]}" true 2>/dev/null; then
    echo "skipped: no mount namespace can be made here (unshare ${unshare_options[*]} failed)"
    exit 0
  fi
  exec env KELVANO_PACKAGES_HIDDEN=1 unshare "${unshare_options[@]}" "$0" "$@"
fi

triplet=$(gcc -print-multiarch)
empty=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$empty" "$work"' EXIT
build=${1:-$work/without-tests}
hidden=0
for dir in /usr/lib/$triplet/cmake/GTest /usr/lib/$triplet/cmake/benchmark /usr/lib/$triplet/cmake/Qt6Test \
           /usr/include/gtest /usr/include/gmock /usr/include/benchmark /usr/include/$triplet/qt6/QtTest \
           /usr/src/googletest; do
  if [ -d "$dir" ]; then
    mount --bind "$empty" "$dir"
    hidden=$((hidden + 1))
  fi
done
echo "hid $hidden folders of GoogleTest, Qt Test and Google Benchmark"

if cmake -S "$source_dir" -B "$work/with-tests" -DBUILD_TESTING=ON >"$work/with-tests.log" 2>&1; then
  echo "FAIL: a configure with the tests found the hidden packages"
  exit 1
fi
echo "with the tests, configuring fails as it should:"
grep -E 'Could NOT find (Qt6Test|GTest|benchmark)|provided by "(GTest|benchmark)"' "$work/with-tests.log" || true

if ! { cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr &&
        cmake --build "$build" -j "$(nproc)" &&
        DESTDIR=$work/stage cmake --install "$build"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  echo "FAIL: without the tests, the program does not configure, build or install"
  exit 1
fi

expected=$(cat <<'LIST'
usr/bin/kelvano
usr/lib/kelvano/Kelvano
usr/lib/kelvano/Kelvano_Act.exe
usr/lib/kelvano/Page/companion.htm
usr/lib/kelvano/Page/index.htm
usr/share/applications/kelvano-act.desktop
usr/share/applications/kelvano.desktop
usr/share/icons/hicolor/128x128/apps/kelvano.png
usr/share/icons/hicolor/16x16/apps/kelvano.png
usr/share/icons/hicolor/256x256/apps/kelvano.png
usr/share/icons/hicolor/32x32/apps/kelvano.png
usr/share/icons/hicolor/48x48/apps/kelvano.png
usr/share/icons/hicolor/64x64/apps/kelvano.png
usr/share/icons/hicolor/scalable/apps/kelvano.svg
usr/share/man/man1/Kelvano_Act.exe.1
usr/share/man/man1/kelvano.1
usr/share/metainfo/io.github.kelvano.kelvano.metainfo.xml
LIST
)
installed=$(cd "$work/stage" && find . -not -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  echo "FAIL: the installed files differ from the program, companion and resources:"
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed") || true
  exit 1
fi
built=$(find "$build" -type f -executable -not -path '*/CMakeFiles/*' | sed "s|^$build/||" | LC_ALL=C sort)
echo "built programs: $(echo $built)"
echo "installed $(wc -l <<<"$installed") files: the program, its companion and their resources"
