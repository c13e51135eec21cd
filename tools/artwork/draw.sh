#!/bin/bash
# Draws Gridlark's artwork into data/: the window background with the empty
# 20 x 20 board (fond.jpg), the licence dialog's background (licence.jpg), the
# application icon (gridlark.png, and icons/hicolor/ at the usual sizes) and checks
# the board geometry afterwards. Every random texture uses a fixed seed, so a rerun reproduces the
# same pictures.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
data="$(cd "$here/../.." && pwd)/data"
mkdir -p "$data"

need() {
    local missing=()
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    if ((${#missing[@]})); then
        apt-get install -y "${missing[@]}"
    fi
}
need imagemagick fonts-dejavu-core python3 bc

# The Debian binary, so that nothing earlier on PATH changes the output.
convert=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ---------------------------------------------------------------- background
# The design size is 743 x 552; background S OUT draws it S times as large (S a whole
# number), every coordinate and blur scaled, so that a screen of a device pixel ratio up
# to S shows it without stretching. At S = 1 it is the design picture itself.
base='rgb(128,112,96)'       # grey-brown; the list and the commands stand on dark panels
gold='rgb(212,175,55)'
gold_dark='rgb(140,110,30)'
frame='rgb(30,22,16)'

background() {
    local S=$1 out=$2
    local W=$((743 * S)) H=$((552 * S))
    # rect X0 Y0 X1 Y1: the design pixels X0..X1, Y0..Y1 (inclusive) at scale S.
    rect() { echo "rectangle $(($1 * S)),$(($2 * S)) $((($3 + 1) * S - 1)),$((($4 + 1) * S - 1))"; }
    blur() { printf '0x%g' "$(echo "$1 * $S" | bc -l)"; }

    # Felt-like texture: fine grain plus soft mottling, kept within a few levels of
    # the base colour so labels stay readable anywhere on it.
    "$convert" -size ${W}x${H} xc:gray50 -seed 1729 -attenuate 1 +noise Random \
        -colorspace Gray -blur "$(blur 0.6)" -auto-level "$work/grain.png"
    "$convert" -size ${W}x${H} xc:gray50 -seed 4242 -attenuate 1 +noise Random \
        -colorspace Gray -blur "$(blur 14)" -auto-level "$work/mottle.png"
    "$convert" -size ${W}x${H} xc:gray50 -seed 777 -attenuate 1 +noise Random \
        -colorspace Gray -motion-blur "$(blur 9)+35" -auto-level "$work/fibre.png"
    "$convert" "$work/grain.png" "$work/mottle.png" "$work/fibre.png" \
        -evaluate-sequence Mean -auto-level +level 44%,56% "$work/texture.png"
    "$convert" -size ${W}x${H} "xc:$base" "$work/texture.png" \
        -compose Overlay -composite "$work/bg.png"

    # Board geometry: cell (x,y), 1-based, has its 19 x 19 white interior at
    # (12 + 21(x-1), 11 + 21(y-1)); 2 px black lines lie between and around the
    # interiors, so the black area spans x 10..431, y 9..430 (design pixels).
    local cells="" row col x0 y0
    for ((row = 0; row < 20; row++)); do
        for ((col = 0; col < 20; col++)); do
            x0=$((12 + 21 * col)) y0=$((11 + 21 * row))
            cells+="$(rect $x0 $y0 $((x0 + 18)) $((y0 + 18))) "
        done
    done

    # A soft shadow to the lower right, confined to x < 446 and y < 446.
    "$convert" -size $((446 * S))x$((446 * S)) xc:none -fill 'rgba(0,0,0,0.55)' \
        -draw "$(rect 5 4 440 439)" -blur "$(blur 2)" "$work/shadow.png"

    "$convert" "$work/bg.png" \
        "$work/shadow.png" -compose Over -geometry +0+0 -composite \
        +antialias -stroke none \
        -fill "$gold_dark" -draw "$(rect 2 1 439 438)" \
        -fill "$gold"      -draw "$(rect 3 2 438 437)" \
        -fill "$frame"     -draw "$(rect 5 4 436 435)" \
        -fill black        -draw "$(rect 10 9 431 430)" \
        -fill white        -draw "$cells" \
        -strip -sampling-factor 4:4:4 -quality 92 "$out"
}

background 1 "$data/fond.jpg"
background 2 "$data/fond@2x.jpg"

# ---------------------------------------------------------- licence background
# The licence dialog's picture: the same felt, dyed a deep walnut so that orange
# and light-yellow text both read on it, inside a thin gold outline.
LW=691 LH=407
walnut='rgb(50,38,30)'

"$convert" -size ${LW}x${LH} xc:gray50 -seed 2718 -attenuate 1 +noise Random \
    -colorspace Gray -blur 0x0.6 -auto-level "$work/lgrain.png"
"$convert" -size ${LW}x${LH} xc:gray50 -seed 3141 -attenuate 1 +noise Random \
    -colorspace Gray -blur 0x14 -auto-level "$work/lmottle.png"
"$convert" -size ${LW}x${LH} xc:gray50 -seed 1618 -attenuate 1 +noise Random \
    -colorspace Gray -motion-blur 0x9+35 -auto-level "$work/lfibre.png"
"$convert" "$work/lgrain.png" "$work/lmottle.png" "$work/lfibre.png" \
    -evaluate-sequence Mean -auto-level +level 42%,58% "$work/ltexture.png"
# A soft vignette: full strength in the middle, a little darker towards the edges.
"$convert" -size ${LW}x${LH} radial-gradient:white-'rgb(185,185,185)' \
    -gravity center -crop ${LW}x${LH}+0+0 +repage "$work/lvignette.png"
"$convert" -size ${LW}x${LH} "xc:$walnut" "$work/ltexture.png" \
    -compose Overlay -composite \
    "$work/lvignette.png" -compose Multiply -composite \
    +antialias -fill none \
    -stroke "$gold_dark" -draw "rectangle 2,2 $((LW - 3)),$((LH - 3))" \
    -stroke "$gold"      -draw "rectangle 3,3 $((LW - 4)),$((LH - 4))" \
    -strip -sampling-factor 4:4:4 -quality 92 "$data/licence.jpg"

# ---------------------------------------------------------------------- icon
# A 4 x 4 crossword: LARK and DUET across, LID and KITE down.
letters=(
    "L A R K"
    "I # # I"
    "D U E T"
    "# # # E"
)
draw_icon=()
icon_cells=""
for ((row = 0; row < 4; row++)); do
    read -r -a line <<<"${letters[row]}"
    for ((col = 0; col < 4; col++)); do
        ch="${line[col]}"
        [[ "$ch" == "#" ]] && continue
        x0=$((29 + 51 * col)) y0=$((29 + 51 * row))
        icon_cells+="rectangle $x0,$y0 $((x0 + 44)),$((y0 + 44)) "
        # Offsets from the image centre (127.5) to the cell centre.
        dx=$((51 * col - 76)) dy=$((51 * row - 75))
        draw_icon+=(-annotate "$(printf '%+d%+d' "$dx" "$dy")" "$ch")
    done
done

"$convert" -size 256x256 xc:none \
    -fill "$gold_dark" -draw "roundrectangle 6,6 249,249 30,30" \
    -fill "$gold"      -draw "roundrectangle 8,8 247,247 28,28" \
    -fill "$frame"     -draw "roundrectangle 14,14 241,241 22,22" \
    +antialias -fill black -draw "rectangle 23,23 232,232" \
    -fill white -draw "$icon_cells" \
    -antialias -font "$font" -pointsize 34 -fill 'rgb(25,25,60)' \
    -gravity center "${draw_icon[@]}" \
    -strip "$data/gridlark.png"

# The icon at the usual sizes of the hicolor theme, committed under data/icons/. From 48
# pixels up it is the drawing above made smaller; below, where letters would be a blur,
# the same grid without letters with its black lines a little bolder.
"$convert" -size 256x256 xc:none \
    -fill "$gold_dark" -draw "roundrectangle 6,6 249,249 30,30" \
    -fill "$gold"      -draw "roundrectangle 8,8 247,247 28,28" \
    -fill "$frame"     -draw "roundrectangle 14,14 241,241 22,22" \
    +antialias -fill black -draw "rectangle 23,23 232,232" \
    -fill white -draw "$(echo "$icon_cells" | awk '{for (i = 1; i <= NF; i += 3) {
        split($(i + 1), a, ","); split($(i + 2), b, ",");
        printf "rectangle %d,%d %d,%d ", a[1] + 4, a[2] + 4, b[1] - 4, b[2] - 4 }}')" \
    -strip "$work/icon-plain.png"
rm -f "$data/gridlark-48.png"
for size in 16 22 24 32 48 64 128 256; do
    dir="$data/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    if ((size >= 48)); then source_icon="$data/gridlark.png"; else source_icon="$work/icon-plain.png"; fi
    if ((size == 256)); then
        cp "$data/gridlark.png" "$dir/gridlark.png"
    else
        "$convert" "$source_icon" -filter Lanczos -resize ${size}x${size} \
            -channel A -level 1%,100% +channel \
            -strip "$dir/gridlark.png"
    fi
done

python3 "$here/check.py" "$data"
