#pragma once
// What the announcement of a league race day tells: the venues, the
// picture of the venue drawn, and the rules and prizes of the day.
#include <string>
#include <string_view>
#include <vector>

extern const char* const KisapaikanInfo;

// The first six lines of `data\kisapaikat.txt` (fewer when the file is
// shorter). A missing file throws fault 53.
std::vector<std::string> kisapaikat();

// The venue's picture for a die roll v of 1..6: Kalajoki for 1..3,
// Vitasalmi for 4..6.
std::string kisapaikanKuva(int v);

// The rules panel's values for the player's series: the series as the
// panel names it ("3" for "3 Divisioona", "SM" for "SM"), the prize of
// the day and the prize of a won heat.
struct Kisasaannot {
  std::string sarja;
  std::string voittosumma;
  std::string kisasumma;
};
Kisasaannot kisasaannot(std::string_view divisioona);
