#!/usr/bin/env bash
# unprivileged_tests.sh BUILD_DIR: runs the tests that need a user without root's rights
# (root writes through permission bits, so they skip when the suite runs as root) as such
# a user, and fails unless every one of them ran and passed. As root it becomes 'nobody'
# with setpriv (util-linux); as any other user it runs them as that user.
# unprivileged_tests.sh --names prints the tests, one a line.
set -euo pipefail

# Each entry: the test program, then one test of it that skips as root.
tests=(
  "core_tests FileIo.AFailedWriteKeepsTheOldFile"
  "core_tests IniFile.AWriteIntoAReadOnlyFolderFails"
  "core_tests Faults.AnUnwritableFilesFolderCostsOnlyTheProgress"
)

if [ "${1:-}" = "--names" ]; then
  for entry in "${tests[@]}"; do echo "${entry#* }"; done
  exit 0
fi

build=$(cd "${1:?usage: unprivileged_tests.sh BUILD_DIR | --names}" && pwd)
fail() {
  echo "unprivileged_tests: $*" >&2
  exit 1
}

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv (util-linux) is needed to run as 'nobody'"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --reset-env --)
fi

ran=0
for entry in "${tests[@]}"; do
  program="$build/bin/${entry%% *}"
  name="${entry#* }"
  "${as_user[@]}" test -x "$program" ||
    fail "$program cannot be run by $("${as_user[@]}" id -un): the build folder must be readable by all"
  status=0
  output=$("${as_user[@]}" env HOME=/tmp TMPDIR=/tmp QT_QPA_PLATFORM=offscreen \
    "$program" --gtest_filter="$name" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || ! grep -qF "[       OK ] $name " <<<"$output" || grep -qF "[  SKIPPED ]" <<<"$output"; then
    echo "$output" >&2
    fail "$name did not run and pass as $("${as_user[@]}" id -un)"
  fi
  ran=$((ran + 1))
done
echo "unprivileged_tests: $ran tests ran and passed as $("${as_user[@]}" id -un)"
