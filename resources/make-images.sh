#!/usr/bin/env bash
# Redraws the editor's pictures with ImageMagick and rsvg-convert (librsvg2-bin). The pictures
# are kept in the repository; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p bitmap icon
# The two pictures of the main window are drawn at scale 1 (N.png) and 2 (N@2x.png, for scaled
# screens) from the same figures: each coordinate, size and line width times the scale.
scaled() {  # scaled S X,Y ...: the points times S
  local s=$1 point
  shift
  for point; do printf '%d,%d ' $((${point%,*} * s)) $((${point#*,} * s)); done
}
for s in 1 2; do
  suffix=$([ $s = 1 ] && echo "" || echo "@${s}x")
  # 103: the logo of the upper area (94 x 41 dialog units = 141 x 66 pixels).
  convert -size $((141 * s))x$((66 * s)) gradient:'#1b2a41'-'#324a5f' \
    -fill '#c9a227' -stroke '#7a5c12' -strokewidth $s -draw "polygon $(scaled $s 10,33 33,6 56,33 33,60)" \
    -fill '#1b2a41' -stroke none -draw "polygon $(scaled $s 24,33 33,20 42,33 33,46)" \
    -fill '#e8d9a8' -font DejaVu-Sans-Bold -pointsize $((15 * s)) \
    -annotate +$((62 * s))+$((31 * s)) 'KEST' -annotate +$((62 * s))+$((50 * s)) 'RUNE' \
    -fill none -stroke '#c9a227' -strokewidth $s \
    -draw "rectangle $(( (s - 1) / 2 )),$(( (s - 1) / 2 )) $((141 * s - 1 - s / 2)),$((66 * s - 1 - s / 2))" \
    -strip PNG24:bitmap/103$suffix.png
  # 104: the small picture beside the invitation (21 x 20 dialog units).
  convert -size $((32 * s))x$((32 * s)) xc:none -fill '#2e6b3f' -stroke '#173620' -strokewidth $s \
    -draw "polygon $(scaled $s 16,2 29,9 27,24 16,30 5,24 3,9)" -fill '#9fd8a8' -stroke none \
    -draw "polygon $(scaled $s 16,8 23,12 22,21 16,25 10,21 9,12)" -strip PNG32:bitmap/104$suffix.png
done
# 102 (minimized) and 115 (window) icons.
for icon in "102 #7a3b2e" "115 #1b2a41"; do
  set -- $icon
  convert -size 32x32 xc:none -fill "$2" -stroke '#c9a227' -strokewidth 2 \
    -draw "roundrectangle 1,1 30,30 6,6" -fill '#e8d9a8' -stroke none -font DejaVu-Sans-Bold \
    -pointsize 22 -gravity center -annotate +0+1 'K' -strip PNG32:icon/$1.png
done
# The application icon (desktop entry, window): drawn once as SVG on a 128 x 128 grid, the
# scalable icon of the hicolor theme, and rendered from it at each fixed size of the theme.
mkdir -p hicolor/scalable/apps
cat > hicolor/scalable/apps/kestrune.svg <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <rect x="4" y="4" width="119" height="119" rx="22" ry="22" fill="#1b2a41" stroke="#c9a227" stroke-width="6"/>
  <polygon points="64,16 104,64 64,112 24,64" fill="#c9a227"/>
  <polygon points="64,40 84,64 64,88 44,64" fill="#1b2a41"/>
</svg>
SVG
for size in 16 32 48 128; do
  mkdir -p hicolor/${size}x${size}/apps
  rsvg-convert -w $size -h $size hicolor/scalable/apps/kestrune.svg -o hicolor/${size}x${size}/apps/kestrune.png
done
