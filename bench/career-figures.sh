#!/usr/bin/env bash
# The career simulator's tables and pictures: every strategy on every
# difficulty, then one PNG per strategy of the median money and the mean
# series reached over the seasons (one line per difficulty).
#
#   bench/career-figures.sh [careers] [seasons]     (default 20 x 10)
#     -> build/career-figures/tables.md, bench/figures/career-<strategy>.png
#   DRAW_ONLY=1 bench/career-figures.sh [careers] [seasons]
#     -> the pictures again from the last run's build/career-figures/seasons.csv
#
# Draws with gnuplot, installed from the distribution when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
careers=${1:-20}
seasons=${2:-10}
out=build/career-figures
mkdir -p "$out" bench/figures

if ! command -v gnuplot >/dev/null; then
  apt-get install -y --no-install-recommends gnuplot-nox >/dev/null
fi
if [ -z "${DRAW_ONLY:-}" ]; then
cmake --build build --target career-sim content >/dev/null

# One process per difficulty, side by side; the tables and seasons joined
# in the order strategy, difficulty.
for d in Helppo Normaali Vaikea; do
  build/bench/career-sim --careers "$careers" --seasons "$seasons" --difficulty "$d" \
    --csv "$out/seasons-$d.csv" >"$out/tables-$d.md" 2>"$out/progress-$d.txt" &
done
wait
cat "$out"/seasons-{Helppo,Normaali,Vaikea}.csv | grep -v '^#' | sort -s -k1,1 >"$out/seasons.csv"
for s in idle cheapest sensible expert; do
  for d in Helppo Normaali Vaikea; do
    awk -v h="### $s, $d " 'index($0, h) == 1 {on = 1} on && /^### / && index($0, h) != 1 {on = 0} on' \
      "$out/tables-$d.md"
  done
done >"$out/tables.md"
fi

for strategy in idle cheapest sensible expert; do
  gnuplot <<EOF
set terminal pngcairo size 900,520 font "DejaVu Sans,11"
set output "bench/figures/career-$strategy.png"
set title "$strategy: median money and mean series at each season's end ($careers careers)"
set xlabel "season"
set xrange [0.5:$seasons.5]
set xtics 1
set ylabel "money (median)"
set y2label "series (0 = 3 Divisioona ... 6 = MM)"
set yrange [0:*]
set offsets 0, 0, graph 0.45, 0  # room above the lines for the key
set y2range [-0.2:6.2]
set y2tics ("3 Div" 0, "2 Div" 1, "1 Div" 2, "SM" 3, "Scandi" 4, "Euro" 5, "MM" 6)
set ytics nomirror
set grid y2tics
set key top left
set datafile commentschars "#"
days = "Helppo Normaali Vaikea"
plot for [i=1:3] \
       "< awk '\$1 == \"$strategy\" && \$2 == \"".word(days, i)."\"' $out/seasons.csv" \
       using 3:4 with linespoints lw 2 lc i title word(days, i)." money", \
     for [i=1:3] \
       "< awk '\$1 == \"$strategy\" && \$2 == \"".word(days, i)."\"' $out/seasons.csv" \
       using 3:5 axes x1y2 with steps lw 3 dashtype 2 lc i title word(days, i)." series"
EOF
done
echo "tables: $out/tables.md; pictures: bench/figures/career-*.png"
