#pragma once
// The one table of the career's destination screens: each row gives the
// screen's id, its form name, its background inside the installation, a
// second picture of its own ("" for none), whether the hub hides it before it
// opens another (SuljeNakymat), and whether a new career checks its pictures
// (in the table's order) so that a missing one is reported before the hub.
// The id enum, the screens' names and pictures, the hub's hide list, the new
// career's checks, and the content's and tests' picture lists all come from
// here. Header only and free of window code: the content generator and the
// tests read it too.
//
// A new destination is one row (in name order) plus its class and its row
// in career/Ruudut.cpp, which makes it.
#include <array>
#include <cstddef>

#define PELVANTO2_KOHTEET(X)                                                                   \
  X(Autot, "Autot", "kuvat\\autokauppa.jpg", "", true, true)                                  \
  X(Haasta, "Haasta", "kuvat\\Haasta.jpg", "", false, false)                                  \
  X(Kisat, "Kisat", "kuvat\\kisa.jpg", "", true, true)                                        \
  X(Kisat2, "Kisat2", "Kuvat\\KisaPaikat\\KisaTausta.jpg", "", false, false)                  \
  X(Lehti, "Lehti", "kuvat\\lehti.jpg", "", false, true)                                      \
  X(Myynti, "Myynti", "kuvat\\Lehti2.jpg", "", false, false)                                  \
  X(Osakilpailut, "Osakilpailut", "kuvat\\KisaPaikat\\KisaTausta.jpg", "", false, false)      \
  X(Rahaasiat, "Rahaasiat", "kuvat\\toimisto2.jpg", "", true, true)                           \
  X(Sijoitus, "Sijoitus", "kuvat\\sijoitus.jpg", "", false, false)                            \
  X(Säädöt, "Säädöt", "kuvat\\säädöt.jpg", "", true, true)                                    \
  X(Tal, "Tal", "kuvat\\autotalli.jpg", "", true, true)                                       \
  X(Talli, "Talli", "kuvat\\talli.jpg", "", true, true)                                       \
  X(Tallissa, "Tallissa", "kuvat\\tallissa.jpg", "", true, false)                             \
  X(Taulukko, "Taulukko", "kuvat\\Taulukko.jpg", "", true, true)                              \
  X(Tek, "Tek", "kuvat\\moottori3.jpg", "kuvat\\moottori4.jpg", true, true)                   \
  X(Tilanne, "Tilanne", "kuvat\\tallennus.jpg", "", true, false)                              \
  X(Työstö, "Työstö", "kuvat\\työstö2.jpg", "", true, true)                                   \
  X(Veto, "Veto", "kuvat\\veto.jpg", "", false, true)

namespace ura {

#define PELVANTO2_KOHDE_ID(id, nimi, tausta, lisakuva, piilotetaan, uusiUra) id,
enum class KohdeId { PELVANTO2_KOHTEET(PELVANTO2_KOHDE_ID) };
#undef PELVANTO2_KOHDE_ID

struct KohteenTiedot {
  KohdeId id;
  const char* lomake;   // the form's name, as scripts and tests find it
  const char* tausta;   // the background, a path inside the installation
  const char* lisakuva; // a picture of the screen beside its background, or ""
  bool hubPiilottaa;    // the hub hides it before it shows another
  bool uusiUra;         // a new career checks its pictures
};

#define PELVANTO2_KOHDE_RIVI(id, nimi, tausta, lisakuva, piilotetaan, uusiUra) \
  KohteenTiedot{KohdeId::id, nimi, tausta, lisakuva, piilotetaan, uusiUra},
inline constexpr std::array kohteet{PELVANTO2_KOHTEET(PELVANTO2_KOHDE_RIVI)};
#undef PELVANTO2_KOHDE_RIVI

inline constexpr int KohteitaYhteensa = static_cast<int>(kohteet.size());

constexpr const KohteenTiedot& kohteenTiedot(KohdeId id) {
  return kohteet[static_cast<std::size_t>(id)];
}

}  // namespace ura
