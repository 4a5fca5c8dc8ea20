# Sourced by the bench scripts: race_order DATA-FOLDER [POWER] writes a sample
# race order (a test drive against no opponent picture, the player's car of
# the given power, default 60) into the race program's Data folder.
race_order() {
  local data=$1 power=${2:-60}
  order() { local file=$1; shift; printf '%s\r\n' "$@" > "$data/$file"; }
  order vastus.tmp "" " 50 " " 4 " " 35 " False " 0 " " 26 " " 5 "
  order tiedot.tmp " $power " " 10 " " 20 " " 6 " " 2 " " 5 " " 5 " Auto False " ,7 " " 26 " \
    " 100 " " 100 " " 100 " " 100 " " 10 " v8 r3 False " 0 " " 0 "
  order sponssi.tmp False
  order ratatiedot.tmp " 3 " " 2 " " 25 "
}
