#!/usr/bin/env bash
# Redraws the editor's pictures with ImageMagick. The PNGs are kept in the repository; run this
# only to change them.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p bitmap icon
# 103: the logo of the upper area (94 x 41 dialog units = 141 x 66 pixels).
convert -size 141x66 gradient:'#1b2a41'-'#324a5f' \
  -fill '#c9a227' -stroke '#7a5c12' -strokewidth 1 -draw "polygon 10,33 33,6 56,33 33,60" \
  -fill '#1b2a41' -stroke none -draw "polygon 24,33 33,20 42,33 33,46" \
  -fill '#e8d9a8' -font DejaVu-Sans-Bold -pointsize 15 -annotate +62+31 'KEST' -annotate +62+50 'RUNE' \
  -fill none -stroke '#c9a227' -strokewidth 1 -draw "rectangle 0,0 140,65" \
  -strip PNG24:bitmap/103.png
# 104: the small picture beside the invitation (21 x 20 dialog units).
convert -size 32x32 xc:none -fill '#2e6b3f' -stroke '#173620' -strokewidth 1 \
  -draw "polygon 16,2 29,9 27,24 16,30 5,24 3,9" -fill '#9fd8a8' -stroke none \
  -draw "polygon 16,8 23,12 22,21 16,25 10,21 9,12" -strip PNG32:bitmap/104.png
# 102 (minimized) and 115 (window) icons.
for icon in "102 #7a3b2e" "115 #1b2a41"; do
  set -- $icon
  convert -size 32x32 xc:none -fill "$2" -stroke '#c9a227' -strokewidth 2 \
    -draw "roundrectangle 1,1 30,30 6,6" -fill '#e8d9a8' -stroke none -font DejaVu-Sans-Bold \
    -pointsize 22 -gravity center -annotate +0+1 'K' -strip PNG32:icon/$1.png
done
# The application icon (desktop entry).
convert -size 128x128 xc:none -fill '#1b2a41' -stroke '#c9a227' -strokewidth 6 \
  -draw "roundrectangle 4,4 123,123 22,22" -fill '#c9a227' -stroke none \
  -draw "polygon 64,16 104,64 64,112 24,64" -fill '#1b2a41' -draw "polygon 64,40 84,64 64,88 44,64" \
  -strip PNG32:kestrune.png
