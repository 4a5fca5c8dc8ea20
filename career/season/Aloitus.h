#pragma once
// The start screen: where the program begins. Its loading prepares the whole
// program (black screens, the display mode, the career number, the installed
// cars, two settings) and lets the notice slide in; from here the player
// starts a new career, opens a saved one, starts the settings program or
// quits. The screen counts in pixels.
#include "career/Ruutuosat.h"
#include "platform/forms/forms.h"

class Guard;
struct Pelitilanne;

namespace ura {

class Ruudut;

class Aloitus : public forms::Form {
 public:
  explicit Aloitus(Ruudut& ruudut);

  // The start-up, in its order; runs when the screen is loaded (shown first).
  void kaynnista();
  // "<" and ">".
  void vaihdaTasoa(int muutos);
  int tasoNyt() const;
  // "Asetukset": the settings program, not waited for.
  void asetukset();
  // "Vanha tilanne": the save/load screen.
  void vanhaTilanne();
  // "Lopeta peli": the display mode back, then the end, without a question.
  void lopeta();

  // The loading bar of a new career: shown, and grown by position units,
  // repainted now when asked (at most twenty times a second).
  void naytaLataus();
  void kasvataLatausta(double yksikot, bool piirra = true);
  // The bar's width in position units.
  double latausleveys() const;

  void lataaKuvat(Guard& g);
  bool tiedotePerilla() const { return liukuValmis_; }

  forms::Label& Otsikko;
  forms::TextBox& Nimiz;
  forms::Label& taso;
  forms::Button& Command4;
  forms::Button& Command5;
  forms::Label& summa;
  forms::Image& Image1;
  forms::Label& Label6;
  forms::Image& Image3;
  forms::Label& Label4;
  forms::Image& Image2;
  forms::Label& Label5;
  forms::Label& Label7;
  forms::Label& texti0;
  forms::Label& texti1;
  forms::PictureBox& lataustausta;
  forms::PictureBox& Lataa;
  forms::ListBox& Autoja;

 private:
  void liutaTiedote();
  Ruudut& ruudut_;
  Pelitilanne& t_;
  Korostukset korostukset_;
  bool liukuValmis_ = false;
  double viimeksiPiirretty_ = -1;
};

}  // namespace ura
