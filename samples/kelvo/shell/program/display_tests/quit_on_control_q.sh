#!/bin/sh
# Runs the program on the display in DISPLAY, waits for its main window, types Control-q into
# it as an X client would and reports the window's title and the program's status.
program=$1
"$program" > "${KELVO_OUTPUT:-/dev/null}" 2>&1 &
pid=$!
# On a loaded machine the main window comes late, and a search that meets any window going
# away on the display fails outright. So it is asked again until a main window is there whose
# title can be read, or a minute has passed.
window=
title=
tries=0
while [ -z "$title" ] && [ "$tries" -lt 120 ]; do
  window=$(xdotool search --name 'Kelvo Main Window' 2> /dev/null | tail -n 1)
  [ -n "$window" ] && title=$(xdotool getwindowname "$window" 2> /dev/null)
  [ -n "$title" ] || sleep 0.5
  tries=$((tries + 1))
done
if [ -z "$title" ]; then
  echo "no main window appeared"
  kill "$pid" 2> /dev/null
  exit 1
fi
echo "title=$title"
# On a loaded machine the window can be mapped before the program reads its keys, and a key
# typed then is lost: type it again every two seconds until the program has ended.
tries=0
while kill -0 "$pid" 2> /dev/null && [ "$tries" -lt 30 ]; do
  xdotool windowfocus "$window" 2> /dev/null
  xdotool key --clearmodifiers ctrl+q 2> /dev/null
  tries=$((tries + 1))
  sleep 2
done
if kill -0 "$pid" 2> /dev/null; then
  echo "the program did not quit on Control-q"
  kill "$pid" 2> /dev/null
fi
wait "$pid"
echo "status=$?"
