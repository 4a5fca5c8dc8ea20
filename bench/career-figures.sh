#!/usr/bin/env bash
# The career simulator's tables and pictures: every strategy on every
# difficulty, then one PNG per strategy of the median money and the mean
# series reached over the seasons (one line per difficulty).
#
#   bench/career-figures.sh [careers] [seasons]     (default 20 x 10)
#     -> build/career-figures/tables.md, bench/figures/career-<strategy>.png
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
cmake --build build --target career-sim content >/dev/null

build/bench/career-sim --careers "$careers" --seasons "$seasons" --csv "$out/seasons.csv" >"$out/tables.md"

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
set y2range [-0.2:6.2]
set y2tics ("3 Div" 0, "2 Div" 1, "1 Div" 2, "SM" 3, "Scandi" 4, "Euro" 5, "MM" 6)
set ytics nomirror
set grid y2tics
set key top left
set datafile commentschars "#"
plot for [d in "Helppo Normaali Vaikea"] \
       "< awk '\$1 == \"$strategy\" && \$2 == \"".d."\"' $out/seasons.csv" \
       using 3:4 with linespoints lw 2 title d." money", \
     for [d in "Helppo Normaali Vaikea"] \
       "< awk '\$1 == \"$strategy\" && \$2 == \"".d."\"' $out/seasons.csv" \
       using 3:5 axes x1y2 with steps lw 3 dashtype 2 title d." series"
EOF
done
echo "tables: $out/tables.md; pictures: bench/figures/career-*.png"
