#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source, the
# version of the host's Qt tools, once, and prints the folder it is installed
# in (the last line of standard output).
#
# The build is kept in ${XDG_CACHE_HOME:-$HOME/.cache}/merotron/, under a name
# made of the Qt version and a digest of the configure line and the compiler,
# and reused while both stay the same. It is built under a temporary name and
# moved into place only once installed whole, so a build that was stopped
# half-way is never taken for a finished one.
#
# The source comes through apt's ordinary client with a private deb-src
# sources file made from the system's own apt sources; the system's apt
# configuration, lists and caches are left as they are.
#
# Environment: MEROTRON_JOBS (parallel jobs, default: all processors),
# MEROTRON_CACHE (the cache folder).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

jobs="${MEROTRON_JOBS:-$(nproc)}"
cache="${MEROTRON_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/merotron}"
toolchain="$root/cmake/windows-mingw-toolchain.cmake"

# What the program uses: Core, Gui, Widgets, the Windows platform plugin and
# its style, and for the tests QtTest and the offscreen platform (whose fonts
# FreeType reads). Every other module, and the widgets and formats that the
# program never shows, are left out. The +dfsg source has no wintab headers,
# hence no tablet events; Direct2D breaks the static link, so text goes
# through GDI. Qt 6.4 names its bundled PCRE2 -qt-pcre.
configure_options=(
  -static -release -xplatform win32-g++
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-feature-vulkan
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite
  -no-feature-pdf -no-feature-textodfwriter -no-feature-imageformatplugin
  -no-gif -no-libjpeg -no-feature-ico -no-feature-movie
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-syntaxhighlighter
  -no-feature-graphicsview -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
  -no-feature-lcdnumber -no-feature-dial -no-feature-keysequenceedit -no-feature-columnview
  -no-feature-fontdialog -no-feature-colordialog -no-feature-wizard
  -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion -qt-freetype
  -no-fontconfig -no-icu
)

source_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)"
upstream_version="${source_version%%+*}"
compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"
key="$(printf '%s\n' "$source_version" "$compiler" "${configure_options[@]}" "$(cat "$toolchain")" |
  sha256sum | cut -c1-12)"
prefix="$cache/qt-$upstream_version-win64-static-$key"

if [ -d "$prefix" ]; then
  echo "Static Qt for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time; a second caller waits and then finds it done.
exec 9>"$cache/qt-build.lock"
flock 9
if [ -d "$prefix" ]; then
  echo "$prefix"
  exit 0
fi
# Left by a build that was killed: no build runs now, the lock says so.
rm -rf "$cache"/qt-build.*/ "$cache"/qt-*.partial-*

work="$(mktemp -d "$cache/qt-build.XXXXXX")"
staged="$prefix.partial-$$"
log="$cache/qt-build.log"
trap 'rm -rf "$work" "$staged"' EXIT

started=$SECONDS
echo "Static Qt for Windows: fetching Debian's qt6-base $source_version source" >&2
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/src"
scripts/windows-apt-sources.py >"$apt_dir/deb-src.sources"
apt_options=(
  -o Dir::Etc::SourceList="$apt_dir/deb-src.sources"
  -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
)
# The private folders are not the _apt user's; as root, say so instead of
# letting apt warn about it.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
apt-get -q "${apt_options[@]}" update >&2
(cd "$work/src" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$source_version" >&2)
dsc=("$work"/src/qt6-base_*.dsc)
dpkg-source -x "${dsc[0]}" "$work/src/qtbase" >&2

echo "Static Qt for Windows: configuring and building with $jobs jobs (log: $log)" >&2
mkdir -p "$work/build"
if ! (cd "$work/build" &&
  "$work/src/qtbase/configure" -prefix "$prefix" -qt-host-path /usr "${configure_options[@]}" \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" &&
  cmake --build . --parallel "$jobs" &&
  cmake --install . --prefix "$staged") >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "Static Qt for Windows: the build failed; the whole log is $log" >&2
  exit 1
fi

# Qt is linked into the program statically: its licence texts go with it.
mkdir -p "$staged/licenses"
cp "$work"/src/qtbase/LICENSES/*.txt "$staged/licenses/" 2>/dev/null ||
  cp "$work"/src/qtbase/LICENSE.* "$staged/licenses/"
cp "$work/src/qtbase/debian/copyright" "$staged/licenses/debian-copyright"
printf '%s\n' "$source_version" >"$staged/licenses/qt-source-version"

mv "$staged" "$prefix"
echo "Static Qt for Windows: built in $((SECONDS - started)) s into $prefix" >&2
echo "$prefix"
