#!/bin/sh
# Renders a help page (resources/Page/index.htm, or PAGE) with headless
# Chromium to a PNG, so the page can be looked at the way a browser shows it.
#
# usage: tools/help-screenshot.sh [OUT.png] [WIDTH,HEIGHT] [SECTION] [PAGE]
#   OUT defaults to screenshots/out/help-page.png (git-ignored), the window
#   size to 1000,2400; a taller window takes in the whole page. SECTION, the
#   id of a section ("companion"), pictures that section at the top of the
#   window: a copy of the page without what comes before it ("" for the
#   whole page). PAGE is a page's file name in resources/Page ("companion.htm").
set -eu

repo_dir=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$repo_dir/screenshots/out/help-page.png"}
window_size=${2:-1000,2400}
section=${3:-}
page="$repo_dir/resources/Page/${4:-index.htm}"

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

if [ -n "$section" ]; then
    # The head and the body's opening as they are, then the page from the
    # section's heading on; the copy lies beside the page for its links.
    section_page="$(dirname "$page")/.section-$section.htm"
    awk -v id="id=\"$section\"" '
        /<body/ { print; in_body = 1; next }
        !in_body || shown { print; next }
        index($0, id) { shown = 1; print }' "$page" >"$section_page"
    trap 'rm -rf "$profile" "$section_page"' EXIT
    page=$section_page
fi

chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --hide-scrollbars --user-data-dir="$profile" \
    --window-size="$window_size" --screenshot="$out" "file://$page" 2>/dev/null

[ -s "$out" ] || { echo "no screenshot was written to $out" >&2; exit 1; }
echo "$out"
