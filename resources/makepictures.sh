#!/usr/bin/env bash
# Draws the pictures of the program with ImageMagick; the PNGs it writes are
# committed, so a build needs neither this script nor ImageMagick.
#   icon.svg      master of the window icon
#   icon256.png   the icon for large and high-density displays
#   icon32.png    the window icon, 32 x 32 in 16 colours
#   ban0..ban7    the eight 88 x 31 frames of the site banner
set -euo pipefail
cd "$(dirname "$0")"

convert -background none icon.svg -resize 256x256 -strip PNG32:icon256.png
convert -background none -density 24 icon.svg -resize 32x32 \
    -colors 16 -strip -define png:bit-depth=4 -define png:color-type=3 PNG8:icon32.png

# The banner: a navy button with a bevel; "VITKOVED" slides in from the
# right, the domain appears under it, a mains sine wave runs along the
# bottom, and the last frame blinks in inverse colours.
bold=DejaVu-Sans-Bold
small=DejaVu-Sans-Condensed-Bold
frame() { # index x-of-title show-domain wave-phase inverse
    local k=$1 x=$2 domain=$3 phase=$4 inverse=$5
    local bg='#102060' fg='#ffd820' fg2='#ffffff' wave='#40c0ff'
    if [ "$inverse" = 1 ]; then bg='#ffd820' fg='#102060' fg2='#102060' wave='#c02000'; fi
    local points="" px py
    for px in $(seq 3 84); do
        py=$(awk -v x="$px" -v p="$phase" 'BEGIN { printf "%.1f", 26 + 2.5 * sin((x + p) * 6.2832 / 20) }')
        points+="$px,$py "
    done
    local args=(-size 88x31 "xc:$bg"
        -fill none -stroke '#8090d0' -draw 'line 0,0 87,0' -draw 'line 0,0 0,30'
        -stroke '#000830' -draw 'line 87,1 87,30' -draw 'line 1,30 87,30'
        -stroke "$wave" -strokewidth 1 -draw "polyline $points"
        -stroke none -fill "$fg" -font "$bold" -pointsize 13 -annotate "+$x+13" 'VITKOVED')
    if [ "$domain" = 1 ]; then
        args+=(-fill "$fg2" -font "$small" -pointsize 8 -annotate '+6+22' '.EXAMPLE.ORG')
    fi
    convert "${args[@]}" -strip "PNG24:ban$k.png"
}
frame 0 66 0 0 0
frame 1 44 0 5 0
frame 2 24 0 10 0
frame 3 6 0 15 0
frame 4 6 1 0 0
frame 5 6 1 5 0
frame 6 6 1 10 0
frame 7 6 1 15 1
