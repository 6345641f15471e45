#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error and no warning, hardening-check (devscripts)
# finds every hardening feature in both programs, and no program keeps a .comment section. A check
# whose tool is not installed is left out with a note (scripts/install-deps.sh package installs them).
#
# Control flow protection is checked on the programs' code, not by hardening-check: that looks for
# the IBT/SHSTK property note, which the linker keeps only when every object linked carries it, and
# Debian 12's own start files (Scrt1.o, crti.o of libc6-dev) do not, so no program linked on
# Debian 12 has the note (nor do /usr/bin/ls or cmake). Code compiled with -fcf-protection begins
# its functions with endbr64, which is what is counted instead.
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
    report=$(hardening-check --nocfprotection "$unpacked/$program" || true)
    if grep -v '(ignored)' <<<"$report" | grep -q ': no'; then
      fail "$program lacks hardening:"$'\n'"$report"
    fi
  done
else
  echo "hardening-check not installed: hardening not checked"
fi

for program in "${programs[@]}"; do
  branch_targets=$(objdump -d "$unpacked/$program" | grep -c endbr64 || true)
  if [ "$branch_targets" -eq 0 ]; then
    fail "$program was not compiled with control flow protection (no endbr64)"
  fi
  if LC_ALL=C readelf -S -W "$unpacked/$program" | grep -q ' \.comment '; then
    fail "$program has a .comment section"
  fi
done

[ "$failed" -eq 0 ] || exit 1
echo "package $(basename "$deb") checked"
