/*
 * Holds the seven series rows in index order, top series first, and three lookups that scan them
 * from index 0 and return the first index whose name, key or tier matches exactly, or -1.
 */
#include "career/model/Series.h"

const std::array<Sarja, SarjojenMaara> sarjat = {{
    {"MM", "mm", 7, "MM sarja"},
    {"Euro", "euro", 6, "Euroopan mestaruus"},
    {"Scandi", "scandi", 5, "Scandinavian cup"},
    {"SM", "sm", 4, "Suomenmestaruus"},
    {"1 Divisioona", "d1", 3, "1 Divisioona"},
    {"2 Divisioona", "d2", 2, "2 Divisioona"},
    {"3 Divisioona", "d3", 1, "3 Divisioona"},
}};

int sarjaNimella(std::string_view nimi) {
  for (int s = 0; s < SarjojenMaara; ++s)
    if (nimi == sarjat[s].nimi) return s;
  return -1;
}

int sarjaAvaimella(std::string_view avain) {
  for (int s = 0; s < SarjojenMaara; ++s)
    if (avain == sarjat[s].avain) return s;
  return -1;
}

int sarjaTasolla(int taso) {
  for (int s = 0; s < SarjojenMaara; ++s)
    if (sarjat[s].taso == taso) return s;
  return -1;
}
