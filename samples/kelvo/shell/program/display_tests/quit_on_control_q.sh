#!/bin/sh
# Runs the program on the display in DISPLAY, waits for its main window, types Control-q into
# it as an X client would and reports the window's title and the program's status.
program=$1
"$program" > "${KELVO_OUTPUT:-/dev/null}" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name 'Kelvo Main Window' | head -n 1)
if [ -z "$window" ]; then
  echo "no main window appeared"
  kill "$pid" 2> /dev/null
  exit 1
fi
echo "title=$(xdotool getwindowname "$window")"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
wait "$pid"
echo "status=$?"
