#!/usr/bin/env bash
# Runs a command on a fresh 1600x1200 X display under the openbox window
# manager, with Qt on the xcb platform:
#   mit_openbox.sh <command> [arguments...]
# The command starts once openbox manages the display; its exit code is ours.
set -euo pipefail

if [ -z "${ZORVAN_OPENBOX_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" env ZORVAN_OPENBOX_DISPLAY=1 bash "$0" "$@"
fi

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
openbox --sm-disable --startup "touch $ordner/bereit" &
fenstermanager=$!
for _ in $(seq 200); do
  [ -e "$ordner/bereit" ] && break
  sleep 0.05
done
if [ ! -e "$ordner/bereit" ]; then
  echo "openbox did not start on $DISPLAY" >&2
  exit 1
fi

set +e
QT_QPA_PLATFORM=xcb "$@"
ergebnis=$?
set -e
kill "$fenstermanager" 2>/dev/null || true
wait "$fenstermanager" 2>/dev/null || true
exit "$ergebnis"
