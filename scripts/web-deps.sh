#!/usr/bin/env bash
# Builds the libraries the browser version links (SDL2, FreeType, HarfBuzz,
# SDL2_ttf, SDL2_image, SDL2_mixer, SQLite) from Debian's source packages with
# emscripten, once, into a cache folder outside the clone, and prints that
# folder. A second run finds the stamp and returns at once; two runs at the
# same time (two clones) build it once, the second waits for the first. Each
# version of this set of libraries has its own stamp, build folders and
# sysroot, so a clone that still builds an earlier version keeps linking the
# libraries it expects.
# Only the parts the game uses are built: SDL2 without joysticks, haptics,
# sensors or power, the add-ons without external codecs (the game plays raw
# PCM and reads PNG through stb). SDL2_ttf shapes its text with HarfBuzz, as
# the desktop's does, so that a label is measured and fitted the same.
#   SLOTS_WEB_DEPS   the cache folder (default ~/.cache/slots-web-deps)
set -euo pipefail
cache="${SLOTS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/slots-web-deps}"
version=v3
sysroot="$cache/sysroot-$version"
builds="$cache/build-$version"
stamp="$cache/stamp-$version"
if [ -f "$stamp" ]; then echo "$sysroot"; exit 0; fi
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
if [ -f "$stamp" ]; then echo "$sysroot"; exit 0; fi
jobs="${SLOTS_JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$cache/src" "$builds" "$sysroot"

fetch() {  # fetch SOURCE-PACKAGE: unpacks Debian's source once; prints its folder
  local pkg="$1"
  local dir
  dir="$(find "$cache/src" -maxdepth 1 -type d -name "${2:-$pkg}-[0-9]*" | head -1)"
  if [ -z "$dir" ]; then
    (cd "$cache/src" && apt-get source -qq "$pkg" >&2)
    dir="$(find "$cache/src" -maxdepth 1 -type d -name "${2:-$pkg}-[0-9]*" | head -1)"
  fi
  [ -n "$dir" ] || { echo "error: the source of $pkg could not be fetched (is a deb-src entry configured?)" >&2; exit 1; }
  echo "$dir"
}

cmake_lib() {  # cmake_lib NAME SOURCE-DIR ARGS...: configures, builds and installs one library
  local name="$1" src="$2"; shift 2
  local b="$builds/$name"
  echo "web deps: $name" >&2
  emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
    "$@" >"$b.configure.log" 2>&1 || { tail -30 "$b.configure.log" >&2; exit 1; }
  ninja -C "$b" -j "$jobs" install >"$b.build.log" 2>&1 || { tail -30 "$b.build.log" >&2; exit 1; }
}

sqlite_lib() {  # sqlite_lib SOURCE-DIR: the amalgamation, compiled into one archive
  local sq="$1" sqb="$builds/sqlite3"
  echo "web deps: sqlite3" >&2
  mkdir -p "$sqb"
  if [ ! -f "$sqb/sqlite3.c" ]; then
    (cd "$sqb" && "$sq/configure" --disable-tcl >/dev/null 2>&1 && make sqlite3.c >"$sqb.build.log" 2>&1) \
      || { tail -30 "$sqb.build.log" >&2; exit 1; }
  fi
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$sqb/sqlite3.c" -o "$sqb/sqlite3.o"
  mkdir -p "$sysroot/lib" "$sysroot/include"
  emar rcs "$sysroot/lib/libsqlite3.a" "$sqb/sqlite3.o"
  cp "$sqb/sqlite3.h" "$sqb/sqlite3ext.h" "$sysroot/include/"
}

wait_all() {  # wait_all PID...: waits for every one, fails when any failed
  local failed=0 pid
  for pid in "$@"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || { echo "error: a web library did not build (logs in $builds/)" >&2; exit 1; }
}

# The sources are fetched one after the other (apt-get source shares its
# folder); SDL2's configuration, long and single-threaded (every check is an
# emscripten compile and link), runs beside FreeType's, HarfBuzz's (which
# needs FreeType) and SQLite's builds.
sdl2_src="$(fetch libsdl2)"
freetype_src="$(fetch freetype)"
harfbuzz_src="$(fetch harfbuzz)"
sqlite_src="$(fetch sqlite3)"
ttf_src="$(fetch libsdl2-ttf)"
image_src="$(fetch libsdl2-image)"
mixer_src="$(fetch libsdl2-mixer)"

cmake_lib sdl2 "$sdl2_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF &
sdl2_pid=$!
{
  cmake_lib freetype "$freetype_src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_lib harfbuzz "$harfbuzz_src" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
} &
freetype_pid=$!
sqlite_lib "$sqlite_src" &
sqlite_pid=$!
wait_all "$sdl2_pid" "$freetype_pid" "$sqlite_pid"

# The add-ons need SDL2 (and SDL2_ttf FreeType and HarfBuzz) installed, not each other.
cmake_lib sdl2-ttf "$ttf_src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF &
ttf_pid=$!
cmake_lib sdl2-image "$image_src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF &
image_pid=$!
cmake_lib sdl2-mixer "$mixer_src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF &
mixer_pid=$!
wait_all "$ttf_pid" "$image_pid" "$mixer_pid"
touch "$stamp"
echo "$sysroot"
