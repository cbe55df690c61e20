#!/usr/bin/env bash
# Takes the life chart's pictures for docs/screenshots/ from the built helper (build/tests/windows/chart/,
# `cmake --build build --target chart_screenshots` builds it): life-chart.png (the window on a private X
# display) and life-chart-pdf.png (the first page of its PDF). Builds nothing.
# Usage: tools/chart-screenshots.sh [HELPER] [SCALE]   (SCALE: Qt's scale factor, 1 by default; pictures taken
# at another scale go to the scratch folder and their paths are printed, docs/ keeps the 100 % pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
helper=${1:-build/tests/windows/chart/chart_screenshots}
scale=${2:-1}
out=docs/screenshots

[ -x "$helper" ] || {
    echo "No helper at $helper: build it first (cmake --build build --target chart_screenshots)."
    exit 1
}
command -v pdftoppm >/dev/null || tools/setup.sh
for tool in Xvfb xdpyinfo pdftoppm; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (tools/setup.sh installs it)"
        exit 1
    }
done

# shellcheck source=tools/x11-session.sh
. tools/x11-session.sh
mkdir -p "$work/config" "$work/home"
mkdir -m 700 "$work/runtime"
start_private_display 2560x1600x24

if [ "$scale" = 1 ]; then
    window_png=$out/life-chart.png
    pdf_png=$out/life-chart-pdf.png
else
    keep=$(mktemp -d)
    window_png=$keep/life-chart-x$scale.png
    pdf_png=$keep/life-chart-pdf.png
fi
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY QT_SCALE_FACTOR="$scale" \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$helper" "$window_png" "$work/chart.pdf"
pdftoppm -png -r 60 -singlefile "$work/chart.pdf" "${pdf_png%.png}"
echo "$window_png"
echo "$pdf_png"
