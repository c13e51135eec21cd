#!/usr/bin/env bash
# Rebuilds the game's word lists: installs the Debian and npm inputs that are
# missing, writes data/words*.txt, data/mots*.txt, data/README.md and the
# licence notices, then validates them.
#   tools/wordlists/build.sh [output-dir]      (default: the repository's data/)
# Needs root (or sudo) only when a Debian package is missing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../data}"

# hunspell-fr-classical replaces myspell-fr if that is installed (the two
# packages conflict).
debs=(scowl hunspell hunspell-en-us hunspell-fr-classical)
missing=()
for p in "${debs[@]}"; do
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cd "$here"
npm ci --no-audit --no-fund --loglevel=error
node build.js "$out"
node check.js "$out"
