#!/usr/bin/env bash
# Copies the text font (Roboto Regular, Medium and Bold, Debian fonts-roboto-unhinted) into
# assets/fonts, and builds the icon font beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
src=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF
for w in Regular Medium Bold; do
  cp "$src/Roboto-$w.ttf" assets/fonts/
done
/usr/bin/python3 tools/make_icon_font.py .
cp /usr/share/common-licenses/Apache-2.0 assets/LICENSES/Apache-2.0.txt
