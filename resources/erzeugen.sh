#!/bin/sh
# Makes every generated resource in this folder from Debian packages: piece
# sprites, list icons and role-play icons (Python with PIL, the chess glyphs of
# Noto Sans Symbols 2),
# spoken check (espeak-ng) and move and capture sounds (sox). The outputs are
# committed; the build never runs this script. Run as root (or with the packages installed) from anywhere.
set -eu
hier=$(cd "$(dirname "$0")" && pwd)

fehlend=""
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c "import PIL" 2>/dev/null || fehlend="$fehlend python3-pil"
[ -f /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf ] || fehlend="$fehlend fonts-noto-core"
command -v espeak-ng >/dev/null || fehlend="$fehlend espeak-ng"
command -v sox >/dev/null || fehlend="$fehlend sox"
if [ -n "$fehlend" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $fehlend
fi

/usr/bin/python3 "$hier/bilder_zeichnen.py" "$hier"

klaenge="$hier/klaenge"
mkdir -p "$klaenge"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every sound: 22050 Hz, 16 bit, mono, cut below half a second.
format="-r 22050 -b 16 -c 1"

# 1 and 2: the spoken check, German and English, silence trimmed at both ends.
sprich() {
  espeak-ng -v "$1" -s 190 -w "$tmp/roh.wav" "$2"
  sox -R "$tmp/roh.wav" $format "$klaenge/$3.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse trim 0 0.45 norm -1
}
sprich de "Schach" 1
sprich en "Check" 2

# 3..9: short wooden clicks, a plucked tone over a filtered noise tick.
n=3
for ton in 520 610 700 460 800 560 660; do
  sox -R -n $format "$tmp/a.wav" synth 0.09 pluck $ton fade 0 0.09 0.08
  sox -R -n $format "$tmp/b.wav" synth 0.012 whitenoise bandpass $((ton * 4)) 2q
  sox -R -m "$tmp/a.wav" "$tmp/b.wav" $format "$klaenge/$n.wav" highpass 150 norm -3
  n=$((n + 1))
done

# 10..15: captures, a deeper knock followed by a second, lighter hit.
for ton in 180 210 240 160 270 195; do
  sox -R -n $format "$tmp/a.wav" synth 0.2 sine $ton fade 0 0.2 0.19
  sox -R -n $format "$tmp/b.wav" synth 0.02 brownnoise lowpass 1500
  sox -R -n $format "$tmp/c.wav" synth 0.1 pluck $((ton * 3)) fade 0 0.1 0.09 pad 0.09
  sox -R -m "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" $format "$klaenge/$n.wav" norm -2
  n=$((n + 1))
done

# The resource file: every output under its prefix.
{
  echo '<!DOCTYPE RCC><RCC version="1.0">'
  for art in figuren klaenge bilder; do
    echo "<qresource prefix=\"/$art\">"
    (cd "$hier/$art" && find . -type f | sed 's|^\./||' | sort -V) | while read -r datei; do
      echo "  <file alias=\"$datei\">$art/$datei</file>"
    done
    echo '</qresource>'
  done
  echo '</RCC>'
} > "$hier/zorvan.qrc"
