#!/usr/bin/env bash
# Installs what the browser version needs to build and to be tested: Debian's
# emscripten, Chromium and npm, and a deb-src entry beside the configured
# Debian mirror (scripts/web-deps.sh builds the libraries from Debian's source
# packages). puppeteer-core goes into the web cache folder (SLOTS_WEB_DEPS),
# outside the clone. Idempotent: when everything is there it returns at once.
# Exits 77 when the package sources offer no emscripten or Chromium: the
# browser version then cannot be built here, and its test is skipped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${SLOTS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/slots-web-deps}"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo_cmd=(sudo); fi
fi

packages=(emscripten chromium fonts-dejavu-core nlohmann-json3-dev libcli11-dev dpkg-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A Node.js of another source may bring its own npm.
command -v npm >/dev/null 2>&1 || missing+=(npm)

# The source entry copies the binary entry's mirror, suites and keyring: a
# second keyring for the same mirror is refused by apt.
src_list=/etc/apt/sources.list.d/debian-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  bin_list=/etc/apt/sources.list.d/debian.sources
  [ -f "$bin_list" ] || { echo "error: no $bin_list to copy a deb-src entry from; add one by hand" >&2; exit 1; }
  awk 'BEGIN { RS=""; ORS="\n\n" } /URIs:[^\n]*debian\n/ || /URIs:[^\n]*debian$/ { sub(/Types:[^\n]*/, "Types: deb-src"); print; exit }' \
    "$bin_list" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  grep -q '^Types: deb-src' "$src_list" || { echo "error: could not write a deb-src entry to $src_list" >&2; exit 1; }
  need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  if [ "$(id -u)" -ne 0 ] && [ ${#sudo_cmd[@]} -eq 0 ]; then
    echo "error: the browser version needs packages installed and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Another installation running on the machine is waited for, not failed on.
  apt_wait=(-o DPkg::Lock::Timeout=600)
  "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
  for p in emscripten chromium; do
    if [[ " ${missing[*]} " == *" $p "* ]] && ! apt-cache show --no-all-versions "$p" >/dev/null 2>&1; then
      echo "skipped: the package sources offer no $p, so the browser version cannot be built here" >&2
      exit 77
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
fi

# The browser driver, pinned, in the cache folder.
node_dir="$cache/node"
if [ ! -f "$node_dir/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$node_dir"
  cp "$root/tests/web/package.json" "$node_dir/package.json"
  (cd "$node_dir" && npm install --no-audit --no-fund --loglevel=error >&2)
fi
