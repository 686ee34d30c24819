#!/usr/bin/env bash
# Draws the pictures of the program with ImageMagick; the PNGs it writes are
# committed, so a build needs neither this script nor ImageMagick.
#   icon.svg      master of the window icon
#   icon256.png   the icon of the desktop's launchers, installed in its theme
#   icon32.png    the window icon, 32 x 32 in 16 colours
#   icon48.png    the same at 48 x 48 and 64 x 64, for 150 % and 200 % displays
#   icon64.png
#   ban0..ban7    the eight 88 x 31 frames of the site banner
#   ban0@2x..     the same frames drawn at 176 x 62 for 200 % displays
set -euo pipefail
cd "$(dirname "$0")"

convert -background none icon.svg -resize 256x256 -strip PNG32:icon256.png
convert -background none -density 24 icon.svg -resize 32x32 \
    -colors 16 -strip -define png:bit-depth=4 -define png:color-type=3 PNG8:icon32.png
for size in 48 64; do
    convert -background none -density $((size * 3 / 4)) icon.svg -resize ${size}x${size} \
        -colors 16 -strip -define png:bit-depth=4 -define png:color-type=3 PNG8:icon$size.png
done

# The banner: a navy button with a bevel; "VITKOVED" slides in from the
# right, the domain appears under it, a mains sine wave runs along the
# bottom, and the last frame blinks in inverse colours.
bold=DejaVu-Sans-Bold
small=DejaVu-Sans-Condensed-Bold
frame() { # index x-of-title show-domain wave-phase inverse [scale]
    local k=$1 x=$2 domain=$3 phase=$4 inverse=$5 scale=${6:-1}
    local bg='#102060' fg='#ffd820' fg2='#ffffff' wave='#40c0ff'
    if [ "$inverse" = 1 ]; then bg='#ffd820' fg='#102060' fg2='#102060' wave='#c02000'; fi
    local points="" px py
    for px in $(seq 3 84); do
        py=$(awk -v x="$px" -v p="$phase" 'BEGIN { printf "%.1f", 26 + 2.5 * sin((x + p) * 6.2832 / 20) }')
        points+="$px,$py "
    done
    # The same drawing on a finer grid: each pixel of the small frame becomes
    # a scale x scale block, and lines stay on whole pixels.
    local args=(-size "$((88 * scale))x$((31 * scale))" "xc:$bg")
    if [ "$scale" != 1 ]; then
        local shift
        shift=$(awk -v s="$scale" 'BEGIN { print (s - 1) / 2 }')
        args+=(-affine "$scale,0,0,$scale,$shift,$shift")
    fi
    args+=(-fill none -stroke '#8090d0' -draw 'line 0,0 87,0' -draw 'line 0,0 0,30'
        -stroke '#000830' -draw 'line 87,1 87,30' -draw 'line 1,30 87,30'
        -stroke "$wave" -strokewidth 1 -draw "polyline $points"
        -stroke none -fill "$fg")
    # Text is placed and sized by hand; the drawing grid does not apply to it.
    [ "$scale" = 1 ] || args+=(+affine)
    args+=(-font "$bold" -pointsize $((13 * scale)) -annotate "+$((x * scale))+$((13 * scale))" 'VITKOVED')
    if [ "$domain" = 1 ]; then
        args+=(-fill "$fg2" -font "$small" -pointsize $((8 * scale))
            -annotate "+$((6 * scale))+$((22 * scale))" '.EXAMPLE.ORG')
    fi
    local name=ban$k
    [ "$scale" = 1 ] || name+="@${scale}x"
    convert "${args[@]}" -strip "PNG24:$name.png"
}
frame 0 66 0 0 0
frame 1 44 0 5 0
frame 2 24 0 10 0
frame 3 6 0 15 0
frame 4 6 1 0 0
frame 5 6 1 5 0
frame 6 6 1 10 0
frame 7 6 1 15 1

# The frames for displays of twice the density, which Qt picks by their names.
frame 0 66 0 0 0 2
frame 1 44 0 5 0 2
frame 2 24 0 10 0 2
frame 3 6 0 15 0 2
frame 4 6 1 0 0 2
frame 5 6 1 5 0 2
frame 6 6 1 10 0 2
frame 7 6 1 15 1 2
