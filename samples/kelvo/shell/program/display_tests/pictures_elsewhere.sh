#!/bin/sh
# Starts the program where a packager or a user puts it, outside the project's folder, from a
# working folder without pictures and with no toolkit folder set, and shows what it says of
# its pictures: installed with them (cmake --install), then copied alone into an empty folder,
# where it finds them in the source folder the build recorded.
build=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)
place=$(mktemp -d) || exit 1
trap 'rm -rf "$place"' EXIT
unset ORVANE_DIR KELVO_DIR
cmake --install "$build" --prefix "$place/installed" > /dev/null || { echo "install failed"; exit 1; }
for file in bin/kelvo share/orvane/lib/images/aboutorvane.gif share/orvane/samples/kelvo/images/forwd.gif; do
  [ -f "$place/installed/$file" ] || echo "not installed: $file"
done
mkdir "$place/alone" && cp "$program" "$place/alone/kelvo" || exit 1
cd "$place" || exit 1
for run in installed/bin/kelvo alone/kelvo; do
  KELVO_OUTPUT="$place/output" sh "$here/quit_on_control_q.sh" "$place/$run"
  grep "Could not find" "$place/output" | head -n 3
  echo "ran $run"
done
