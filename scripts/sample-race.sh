#!/usr/bin/env bash
# Writes a sample race order into build/game/Data and starts the race program
# on it: a 60-power car with an automatic gearbox against a rival of 300 hp on
# the first car of the installation (a test drive when there is none).
set -euo pipefail
game="$(cd "$(dirname "$0")/.." && pwd)/build/game"
data="$game/Data"
mkdir -p "$data"

# One value a line, CR LF, as the career program writes them.
order() { local file=$1; shift; printf '%s\r\n' "$@" > "$data/$file"; }

car=""
for f in "$game"/[Aa]utot/*.car; do
  [ -e "$f" ] || continue
  car=$(basename "$f" .car)
  cp "$f" "$data/OmaAuto.tmp"
  break
done

order ajettu.tmp False
order voitto.tmp False
order hajo.tmp " 100 " " 100 " " 100 " " 100 "
order vastus.tmp "$car" " 300 " " 5 " " 40 " True " 12 " " 30 " " 6 "
order tiedot.tmp " 60 " " 10 " " 20 " " 6 " " 2 " " 5 " " 5 " Auto True " ,7 " " 26 " \
  " 100 " " 100 " " 100 " " 100 " " 10 " v8 r3 False " 0 " " 0 "
order sponssi.tmp False
order ratatiedot.tmp " 3 " " 2 " " 25 "
order äänentaso.tmp False

exec "$data/kisa"
