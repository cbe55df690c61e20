#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its SVG drawings into src/resources/icons/.
# The PNGs are committed, so the build never needs a renderer; run this after changing a drawing.
# Usage: tools/render-icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null || tools/setup.sh librsvg2-bin

icons=src/resources/icons
for size in 16 22 24 32 48 64 128 256; do
    # Below 32 px the nine and the corner points only blur the middle cell: those sizes use the plain grid.
    if [ "$size" -lt 32 ]; then source=$icons/app-icon-small.svg; else source=$icons/app-icon.svg; fi
    rsvg-convert --width "$size" --height "$size" --output "$icons/app-icon-$size.png" "$source"
    echo "$icons/app-icon-$size.png"
done

# Windows: one .ico with the sizes Explorer asks for (the .exe's own icon, src/resources/app_icon.rc).
if command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick; then
    sizes=()
    for size in 16 24 32 48 64 128 256; do sizes+=("$icons/app-icon-$size.png"); done
    convert "${sizes[@]}" "$icons/app-icon.ico"
    echo "$icons/app-icon.ico"
else
    echo "ImageMagick is missing: $icons/app-icon.ico not made (tools/setup.sh imagemagick)" >&2
fi
