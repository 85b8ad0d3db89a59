#!/usr/bin/env bash
# Runs a command on a fresh X display under the openbox window manager, with
# Qt on the xcb platform:
#   mit_openbox.sh <command> [arguments...]
# ZORVAN_BILDSCHIRM sets the display's size (default 1600x1200);
# ZORVAN_LEISTE reserves a strip of that many pixels at the bottom of the
# screen, as a taskbar does, so that the work area is smaller than the screen.
# The command starts once openbox manages the display; its exit code is ours.
set -euo pipefail

bildschirm=${ZORVAN_BILDSCHIRM:-1600x1200}
leiste=${ZORVAN_LEISTE:-0}
if [ -z "${ZORVAN_OPENBOX_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${bildschirm}x24" env ZORVAN_OPENBOX_DISPLAY=1 bash "$0" "$@"
fi

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
# Openbox counts its margins out of the work area that it announces.
sed -E "/<margins>/,/<\/margins>/ s|<bottom>[0-9]+</bottom>|<bottom>${leiste}</bottom>|" \
  /etc/xdg/openbox/rc.xml >"$ordner/rc.xml"
openbox --sm-disable --config-file "$ordner/rc.xml" --startup "touch $ordner/bereit" &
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
