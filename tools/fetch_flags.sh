#!/usr/bin/env bash
# Takes the language flags from the npm package flag-icons (MIT) into assets/CountryFlags.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent flag-icons@7 >/dev/null && tar xzf flag-icons-*.tgz)
mkdir -p assets/CountryFlags
for c in us ru es de fr it pt; do
  cp "$tmp/package/flags/4x3/$c.svg" "assets/CountryFlags/$c.svg"
done
cp "$tmp/package/LICENSE" assets/LICENSES/flag-icons.txt
