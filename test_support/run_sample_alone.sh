#!/bin/sh
# Runs a fixed sample of a test program's tests, each in a process of its own: one test in
# every <every>, counted through the program's list of tests, leaving out those that
# <excluded> (a gtest filter, possibly empty) names. Each must pass with nothing another
# test left behind. Fails when one fails, naming it.
#
#   run_sample_alone.sh <test program> <every> [<excluded>]
set -u
program=$1
every=$2
excluded=${3:-}
filter="*"
[ -n "$excluded" ] && filter="-$excluded"

# The list gives each suite on a line of its own ("Suite." or "Prefix/Suite/0.", maybe with a
# comment after two spaces), then its tests indented by two spaces.
list=$("$program" --gtest_list_tests "--gtest_filter=$filter") || {
  echo "$program could not list its tests" >&2
  exit 1
}
names=$(printf '%s\n' "$list" | awk -v every="$every" '
  /^[^ ]/ { sub(/  #.*/, ""); suite = $0; next }
  /^  [^ ]/ {
    sub(/  #.*/, ""); sub(/^  /, "")
    if ($0 ~ /^DISABLED_/ || suite ~ /(^|\/)DISABLED_/) next
    if (count++ % every == 0) print suite $0
  }')

ran=0
failed=""
for name in $names; do
  ran=$((ran + 1))
  if ! "$program" "--gtest_filter=$name" --gtest_brief=1 >"${TMPDIR:-/tmp}/run_sample_alone.$$" 2>&1; then
    cat "${TMPDIR:-/tmp}/run_sample_alone.$$"
    failed="$failed $name"
  fi
done
rm -f "${TMPDIR:-/tmp}/run_sample_alone.$$"

if [ -n "$failed" ]; then
  echo "Failed when run alone (run again: $program --gtest_filter=<name>):"
  for name in $failed; do echo "  $name"; done
  exit 1
fi
echo "$ran tests each passed alone"
[ "$ran" -gt 0 ]
