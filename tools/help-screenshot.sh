#!/bin/sh
# Renders the help page resources/Page/index.htm with headless Chromium to a
# PNG, so the page can be looked at the way a browser shows it.
#
# usage: tools/help-screenshot.sh [OUT.png] [WIDTH,HEIGHT] [SECTION]
#   OUT defaults to screenshots/out/help-page.png (git-ignored), the window
#   size to 1000,2400; a taller window takes in the whole page. SECTION, the
#   id of a section, shows the page scrolled to it ("companion").
set -eu

repo_dir=$(cd "$(dirname "$0")/.." && pwd)
page="$repo_dir/resources/Page/index.htm"
out=${1:-"$repo_dir/screenshots/out/help-page.png"}
window_size=${2:-1000,2400}
section=${3:+"#$3"}

if ! command -v chromium >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q chromium
fi

mkdir -p "$(dirname "$out")"
case $out in /*) ;; *) out="$(pwd)/$out" ;; esac
rm -f "$out"  # so that a failed run is not mistaken for a fresh shot

# A throw-away profile keeps each run independent of the last one.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --hide-scrollbars --user-data-dir="$profile" \
    --window-size="$window_size" --screenshot="$out" "file://$page$section" 2>/dev/null

[ -s "$out" ] || { echo "no screenshot was written to $out" >&2; exit 1; }
echo "$out"
