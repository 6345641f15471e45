#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error and no warning, hardening-check (devscripts)
# finds every hardening feature in both programs, and no program keeps a .comment section. A check
# whose tool is not installed is left out with a note (scripts/install-deps.sh package installs them).
#   check-package.sh DEB
set -euo pipefail
deb=${1:?package file}
[ -f "$deb" ] || { echo "$0: no package '$deb'" >&2; exit 2; }
programs=(usr/bin/Qorexport usr/bin/qorexport-cli)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
else
  echo "lintian not installed: package not checked by lintian"
fi

if command -v hardening-check >/dev/null; then
  for program in "${programs[@]}"; do
    report=$(hardening-check "$unpacked/$program" || true)
    if grep -q ': no' <<<"$report"; then
      fail "$program lacks hardening:"$'\n'"$report"
    fi
  done
else
  echo "hardening-check not installed: hardening not checked"
fi

for program in "${programs[@]}"; do
  if LC_ALL=C readelf -S -W "$unpacked/$program" | grep -q ' \.comment '; then
    fail "$program has a .comment section"
  fi
done

[ "$failed" -eq 0 ] || exit 1
echo "package $(basename "$deb") checked"
