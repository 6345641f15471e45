#!/usr/bin/env bash
# The newest package that `make package` built, checked as `make package` checks it
# (scripts/check-package.sh: lintian, hardening-check, no .comment sections). Skipped, with exit
# code 77, while no package has been built.
#   PackageCheckTest.sh PACKAGE_BUILD_DIR CHECK_SCRIPT
set -euo pipefail
dir=${1:?package build directory}
check=${2:?check script}
deb=$(ls -t "$dir"/qorexport_*.deb 2>/dev/null | head -n 1 || true)
if [ -z "$deb" ]; then
  echo "no package in $dir: run make package first"
  exit 77
fi
echo "checking $deb"
exec "$check" "$deb"
