#!/usr/bin/env bash
# `cmake --install` of a build into a temporary prefix: every file a desktop and a packager need is
# there; the desktop entry and the AppStream metadata pass their validators (when installed), the
# man pages format without a warning, the icon's PNGs have their sizes, the completion loads and
# the installed command line runs.
#   InstallTreeTest.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=de.yav.Qorexport
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

executables=(bin/Qorexport bin/qorexport-cli)
files=(
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/Qorexport.1.gz
  share/man/man1/qorexport-cli.1.gz
  share/bash-completion/completions/qorexport-cli
  share/doc/qorexport/copyright
  share/doc/qorexport/changelog.gz
)
icon_sizes=(16 24 32 48 64 128 256)
for f in "${executables[@]}"; do [ -x "$prefix/$f" ] || fail "$f missing or not executable"; done
for f in "${files[@]}"; do [ -s "$prefix/$f" ] || fail "$f missing or empty"; done

# A PNG's width and height stand as 32-bit big-endian numbers at byte 16.
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -s "$png" ]; then
    fail "icon ${size}x${size} missing"
    continue
  fi
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  [ $(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) -eq "$size" ] \
    && [ $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4)) -eq "$size" ] || fail "icon $png is not ${size}x${size}"
done

desktop=$prefix/share/applications/$id.desktop
grep -qx 'Exec=Qorexport %f' "$desktop" || fail "the desktop entry does not pass the file (%f)"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "appstreamcli validate"
else
  echo "appstreamcli not installed: metadata not validated"
fi

for page in Qorexport qorexport-cli; do
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

(
  source "$prefix/share/bash-completion/completions/qorexport-cli"
  complete -p qorexport-cli >/dev/null
) || fail "the bash completion does not load"

version=$("$prefix/bin/qorexport-cli" --version) || fail "the installed qorexport-cli does not run"
[[ $version == "qorexport-cli "[0-9]* ]] || fail "qorexport-cli --version printed '$version'"

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "install tree complete: ${#executables[@]} programs, ${#files[@]} files, ${#icon_sizes[@]} icon sizes"
