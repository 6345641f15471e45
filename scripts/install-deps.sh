#!/usr/bin/env bash
# Installs the Debian 12 packages one or more groups need; only missing packages are installed,
# and apt-get update runs once, only then.
#   install-deps.sh GROUP...   GROUP: run test bench fuzz memcheck package
#     run       build the programs and run them
#     test      the test suites, with the checkers of the installed desktop entry, metadata and man pages
#     bench     the benchmarks
#     fuzz      the libFuzzer targets (clang)
#     memcheck  the command line under Valgrind
#     package   the Debian package (dpkg-shlibdeps finds the libraries it depends on; lintian and
#               hardening-check from devscripts check it)
set -euo pipefail

declare -A groups=(
  [run]="cmake g++ lld-16 make pkg-config nlohmann-json3-dev libcli11-dev
         qt6-base-dev qt6-qpa-plugins qt6-svg-dev
         qt6-translations-l10n fonts-dejavu-core"
  [test]="googletest libgtest-dev libgmock-dev desktop-file-utils appstream man-db"
  [bench]="libbenchmark-dev"
  [fuzz]="clang libclang-rt-14-dev"
  [memcheck]="valgrind"
  [package]="dpkg-dev lintian devscripts"
)

if [ $# -eq 0 ]; then
  echo "usage: $0 GROUP... (groups: ${!groups[*]})" >&2
  exit 2
fi

packages=()
for group in "$@"; do
  if [ -z "${groups[$group]+set}" ]; then
    echo "$0: unknown group '$group' (groups: ${!groups[*]})" >&2
    exit 2
  fi
  # shellcheck disable=SC2206 # the list splits at blanks and line ends
  packages+=(${groups[$group]})
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Installing them needs root, and sudo is not available. Run as root:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  echo "then run make again." >&2
  exit 1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
