#pragma once
// The one table of the career's destination screens: each row gives the
// screen's id, its form name, its background inside the installation, and
// whether the hub hides it before it opens another (SuljeNakymat). The id
// enum, the screens' names and backgrounds, the hub's hide list, and the
// content's and tests' checks that every background exists all come from
// here. Header only and free of window code: the content generator and the
// tests read it too.
//
// A new destination is one row (in name order) plus its class and its row
// in career/Ruudut.cpp, which makes it.
#include <array>
#include <cstddef>

#define PELVANTO2_KOHTEET(X)                                                       \
  X(Autot, "Autot", "kuvat\\autokauppa.jpg", true)                                 \
  X(Haasta, "Haasta", "kuvat\\Haasta.jpg", false)                                  \
  X(Kisat, "Kisat", "kuvat\\kisa.jpg", true)                                       \
  X(Kisat2, "Kisat2", "Kuvat\\KisaPaikat\\KisaTausta.jpg", false)                  \
  X(Lehti, "Lehti", "kuvat\\lehti.jpg", false)                                     \
  X(Myynti, "Myynti", "kuvat\\Lehti2.jpg", false)                                  \
  X(Osakilpailut, "Osakilpailut", "kuvat\\KisaPaikat\\KisaTausta.jpg", false)      \
  X(Rahaasiat, "Rahaasiat", "kuvat\\toimisto2.jpg", true)                          \
  X(Sijoitus, "Sijoitus", "kuvat\\sijoitus.jpg", false)                            \
  X(Säädöt, "Säädöt", "kuvat\\säädöt.jpg", true)                                   \
  X(Tal, "Tal", "kuvat\\autotalli.jpg", true)                                      \
  X(Talli, "Talli", "kuvat\\talli.jpg", true)                                      \
  X(Tallissa, "Tallissa", "kuvat\\tallissa.jpg", true)                             \
  X(Taulukko, "Taulukko", "kuvat\\Taulukko.jpg", true)                             \
  X(Tek, "Tek", "kuvat\\moottori3.jpg", true)                                      \
  X(Tilanne, "Tilanne", "kuvat\\tallennus.jpg", true)                              \
  X(Työstö, "Työstö", "kuvat\\työstö2.jpg", true)                                  \
  X(Veto, "Veto", "kuvat\\veto.jpg", false)

namespace ura {

#define PELVANTO2_KOHDE_ID(id, nimi, tausta, piilotetaan) id,
enum class KohdeId { PELVANTO2_KOHTEET(PELVANTO2_KOHDE_ID) };
#undef PELVANTO2_KOHDE_ID

struct KohteenTiedot {
  KohdeId id;
  const char* lomake;   // the form's name, as scripts and tests find it
  const char* tausta;   // the background, a path inside the installation
  bool hubPiilottaa;    // the hub hides it before it shows another
};

#define PELVANTO2_KOHDE_RIVI(id, nimi, tausta, piilotetaan) \
  KohteenTiedot{KohdeId::id, nimi, tausta, piilotetaan},
inline constexpr std::array kohteet{PELVANTO2_KOHTEET(PELVANTO2_KOHDE_RIVI)};
#undef PELVANTO2_KOHDE_RIVI

inline constexpr int KohteitaYhteensa = static_cast<int>(kohteet.size());

constexpr const KohteenTiedot& kohteenTiedot(KohdeId id) {
  return kohteet[static_cast<std::size_t>(id)];
}

}  // namespace ura
