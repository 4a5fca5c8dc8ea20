#pragma once
// The records of the installation's user data: each driver's best final
// time with the car that set it, and so the best time ever run. Kept in
// `Data\ennätykset.dat` (print form, one value a line):
//   the number of drivers,
//   then per driver: the driver's name, the car's name, the final time in
//   hundredths of a second.
#include <functional>
#include <string>
#include <vector>

namespace kisa {

struct Ennätys {
  std::string kuljettaja, auto_;
  int aika = 0;  // 1/100 s
  bool operator==(const Ennätys&) const = default;
};

class Ennätykset {
 public:
  static constexpr int MaxKuljettajia = 1000;
  static constexpr std::size_t MaxNimi = 60;  // bytes of a name kept

  // A file's lines; a count, a time or a name out of its range, or lines
  // missing or left over, is a fault (6, 13 or 62): the file is damaged.
  static Ennätykset read(const std::vector<std::string>& lines);
  std::vector<std::string> lines() const;

  const Ennätys* paras() const;  // the best time ever, nullptr when none
  const Ennätys* oma(const std::string& kuljettaja) const;

  // A finished run. Says which records it broke (a time equal to a record
  // breaks nothing).
  struct Uudet {
    bool oma = false, kaikkien = false;
  };
  Uudet kirjaa(const std::string& kuljettaja, const std::string& auto_, int aika);
  const std::vector<Ennätys>& kaikki() const { return e_; }

 private:
  std::vector<Ennätys> e_;
};

// The records file as the race found it: read whole, missing (no records
// yet), or unusable. An unusable file is treated as empty and is never
// written over, so that what it held is not lost to a file with less.
struct Ennätystiedosto {
  static constexpr const char* Nimi = "ennätykset.dat";
  Ennätykset e;
  bool kirjoitettava = true;
  std::string vika;  // what the player is told once, "" when all was well
};

// `read` gives the file's lines (it throws the file's fault: 53 missing,
// 52 a FIFO or a huge file, 75 unreadable).
Ennätystiedosto lueEnnätykset(const std::function<std::vector<std::string>()>& read);

inline constexpr const char* EnnätysVioittunut =
    "Ennätystiedosto ennätykset.dat on vioittunut, eikä ennätyksiä tallenneta siihen.";
inline constexpr const char* EnnätysTyhjä = "Ennätystiedosto ennätykset.dat oli tyhjä.";
inline constexpr const char* UusiEnnätys = "Uusi ennätys!";

}  // namespace kisa
