#!/usr/bin/env bash
# Draws the guide's pictures of the cores' sizes from their SVG sources in
# drawings/ (ImageMagick's convert); the PNGs are committed, since Qt's text
# browser shows PNG without the SVG plugin.
set -euo pipefail
cd "$(dirname "$0")"
for drawing in drawings/*.svg; do
    convert -background white "$drawing" -depth 8 "images/$(basename "${drawing%.svg}").png"
done
