// The time slip: the distance mapping, the splits of whole headless races
// checked against the positions the race produced tick by tick, and the
// slip's lines.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Aikalappu.h"
#include "common/RaceOrder.h"
#include "common/Rnd.h"
#include "platform/Fault.h"
#include "race/Ajanotto.h"
#include "race/HeadlessRace.h"
#include "tests/race/Kuljettajat.h"

using namespace kisa;

namespace {

TEST(Aikalappu, OneMappingOfTheStripToMetres) {
  // The car starts with its top at 100 and has run the quarter mile when
  // its top passes 9000, the finish line the race judges.
  EXPECT_DOUBLE_EQ(matka::metreinä(100), 0);
  EXPECT_DOUBLE_EQ(matka::metreinä(9000), 402.336);
  EXPECT_DOUBLE_EQ(matka::top(201.168), 4550);
  struct Row {
    Merkki m;
    double top;
  };
  const Row rows[] = {{Merkki::Jalkaa60, 100 + 8900 * 60 / 1320.0},
                      {Merkki::Jalkaa330, 100 + 8900 * 330 / 1320.0},
                      {Merkki::Maili8, 4550},
                      {Merkki::Jalkaa1000, 100 + 8900 * 1000 / 1320.0},
                      {Merkki::Maili4, 9000}};
  for (const Row& r : rows) EXPECT_NEAR(matka::top(matka::merkinMetrit(r.m)), r.top, 1e-9);
}

TEST(Aikalappu, MarksBetweenTicksAreInterpolatedTheLineIsTheTick) {
  Ajanotto a;
  // 60 ft lies at top 504.55: passed between 400 (clock 1) and 700 (clock 2).
  a.paikka(Kaista::Oma, 0, 100, 0);
  a.paikka(Kaista::Oma, 1, 400, 375);
  a.paikka(Kaista::Oma, 2, 700, 375);
  EXPECT_EQ(a.väliajat(Kaista::Oma).at(Merkki::Jalkaa60),
            std::lround((1 + (504.545454 - 400) / 300) * 20));
  // A jump over several marks in one tick times each on its own.
  a.paikka(Kaista::Oma, 3, 8000, 100);
  const Väliajat& v = a.väliajat(Kaista::Oma);
  EXPECT_EQ(v.at(Merkki::Maili8), std::lround((2 + (4550 - 700) / 7300.0) * 20));
  EXPECT_EQ(v.nopeus8, 80);  // floor(100 × 0.8)
  EXPECT_EQ(v.at(Merkki::Maili4), -1);
  // The top standing exactly on 9000 has not finished (the race wants it below).
  a.paikka(Kaista::Oma, 4, 9000, 12);
  EXPECT_EQ(a.väliajat(Kaista::Oma).at(Merkki::Maili4), -1);
  a.paikka(Kaista::Oma, 5, 9013, 13);
  EXPECT_EQ(a.väliajat(Kaista::Oma).at(Merkki::Maili4), 100);  // clock 5 × 0.2 s
  EXPECT_EQ(a.väliajat(Kaista::Oma).nopeus4, 10);
  EXPECT_EQ(a.maaliKello(Kaista::Oma), 5);
}

// A driver whose every tick is written down: the race clock the tick moved
// the cars on, and where they stood and how fast after it.
struct Kirjuri : Driver {
  Driver& inner;
  struct Tick {
    int kello;
    double top1, top2;
    int askel1, askel2;
  };
  std::vector<Tick> ticks;
  int kello = 0;
  explicit Kirjuri(Driver& d) : inner(d) {}
  RaceInput input(const RaceSimulation& r) override {
    // The clock runs on in the engine's step, after both cars moved.
    kello = r.s.raceTicks;
    return inner.input(r);
  }
  void seen(const RaceSimulation& r) override {
    ticks.push_back({kello, r.scene.car1Top, r.scene.car2Top, r.s.speedStep, r.s.speedStep2});
  }
};

// The split a car's recorded positions give for a mark, worked out from the
// ticks alone: -1 when never reached; the line counts from its tick.
struct Odotettu {
  int aika = -1, askel = -1;
};
Odotettu odotettu(const std::vector<Kirjuri::Tick>& t, bool oma, Merkki m) {
  const double merkki = matka::top(matka::merkinMetrit(m));
  double edellinen = 100;
  int edellinenKello = 0;
  for (const auto& k : t) {
    const double top = oma ? k.top1 : k.top2;
    const int askel = oma ? k.askel1 : k.askel2;
    if (m == Merkki::Maili4 ? top > 9000 : top >= merkki) {
      if (m == Merkki::Maili4) return {k.kello * 20, askel};
      const double kello = edellinenKello + (merkki - edellinen) / (top - edellinen) * (k.kello - edellinenKello);
      return {int(std::nearbyint(kello * 20)), askel};
    }
    edellinen = top;
    edellinenKello = k.kello;
  }
  return {};
}

void tarkistaSplitit(const Kirjuri& k, const Aikalappu& lappu) {
  for (bool oma : {true, false}) {
    SCOPED_TRACE(oma ? "oma" : "vastus");
    const Väliajat& v = oma ? lappu.oma : lappu.vastus;
    for (int i = 0; i < Merkkejä; ++i) {
      SCOPED_TRACE(i);
      const Odotettu o = odotettu(k.ticks, oma, Merkki(i));
      EXPECT_EQ(v.aika[i], o.aika);
      if (Merkki(i) == Merkki::Maili8) EXPECT_EQ(v.nopeus8, o.aika < 0 ? -1 : int(o.askel * 0.8));
      if (Merkki(i) == Merkki::Maili4) EXPECT_EQ(v.nopeus4, o.aika < 0 ? -1 : int(o.askel * 0.8));
    }
    // Splits come in the order of the marks.
    for (int i = 1; i < Merkkejä; ++i)
      if (v.aika[i] >= 0) EXPECT_LE(v.aika[i - 1], v.aika[i]);
  }
}

// A headless race against an opponent of `hp2`, every tick written down.
HeadlessOutcome aja(Kirjuri& k, int hp2, std::uint64_t seed = 7) {
  Rnd rnd(seed);
  return runHeadless(kuljettajat::automaatti(hp2).files(), k, rnd);
}

TEST(Aikalappu, AWonRaceSplitsMatchThePositions) {
  Kuljettaja driver;
  Kirjuri k(driver);
  const HeadlessOutcome out = aja(k, 20);
  ASSERT_TRUE(out.won);
  const Aikalappu& l = out.lappu;
  EXPECT_EQ(l.tulos, Ajotulos::Voitto);
  tarkistaSplitit(k, l);
  // The quarter is the board's final time, the reaction the board's.
  EXPECT_EQ(aikalappu::aika(l.oma.at(Merkki::Maili4)), out.aika);
  EXPECT_EQ(aikalappu::aika(l.oma.reaktio), out.reaktio);
  // The opponent never got to the line: the gap is the distance behind.
  EXPECT_FALSE(l.vastus.maalissa());
  EXPECT_TRUE(l.omaEdellä);
  EXPECT_EQ(l.marginaali, -1);
  const auto& last = k.ticks.back();
  EXPECT_EQ(l.marginaaliDm,
            std::lround((matka::metreinä(last.top1) - matka::metreinä(last.top2)) * 10));
  // The opponent takes off on green: its reaction is 0.
  EXPECT_EQ(l.vastus.reaktio, 0);
}

TEST(Aikalappu, TheOpponentFirstGivesBothFinalTimesAndTheGapInTime) {
  Kuljettaja driver;
  Kirjuri k(driver);
  const HeadlessOutcome out = aja(k, 2000);
  ASSERT_FALSE(out.won);
  ASSERT_TRUE(out.finished);
  const Aikalappu& l = out.lappu;
  EXPECT_EQ(l.tulos, Ajotulos::Häviö);
  tarkistaSplitit(k, l);
  EXPECT_EQ(aikalappu::aika(l.vastus.at(Merkki::Maili4)), out.vastusAika);
  EXPECT_EQ(aikalappu::aika(l.oma.at(Merkki::Maili4)), out.aika);
  EXPECT_FALSE(l.omaEdellä);
  EXPECT_EQ(l.marginaali, l.oma.at(Merkki::Maili4) - l.vastus.at(Merkki::Maili4));
  EXPECT_GT(l.marginaali, 0);
  // On the slip the gap stands under the car that crossed first.
  const auto rivit = l.rivit();
  EXPECT_EQ(rivit.back().oma, "");
  EXPECT_EQ(rivit.back().vastus, aikalappu::aika(l.marginaali) + " s");
}

TEST(Aikalappu, AFalseStartShowsWhatWasRunAndSaysSo) {
  kuljettajat::Varaslähtijä early;
  Kirjuri k(early);
  const HeadlessOutcome out = aja(k, 20, 3);
  ASSERT_TRUE(out.falseStart);
  const Aikalappu& l = out.lappu;
  EXPECT_EQ(l.tulos, Ajotulos::Varaslähtö);
  EXPECT_EQ(l.otsikko(), "Varaslähtö – ajat ajetulta matkalta");
  tarkistaSplitit(k, l);
  // The car moved before the clock ran: marks passed before green read 0.
  EXPECT_EQ(l.oma.reaktio, 0);
  EXPECT_EQ(l.oma.at(Merkki::Jalkaa60), 0);
  EXPECT_EQ(aikalappu::aika(l.oma.at(Merkki::Maili4)), out.aika);
}

TEST(Aikalappu, AnAbandonedRaceKeepsTheSplitsItReached) {
  struct Lopettaja : Driver {
    Kuljettaja inner;
    RaceInput input(const RaceSimulation& r) override {
      RaceInput in = inner.input(r);
      // Half way down the strip.
      in.esc = r.scene.car1Top > 4000;
      return in;
    }
  } quitter;
  Kirjuri k(quitter);
  const HeadlessOutcome out = aja(k, 20);
  ASSERT_FALSE(out.finished);
  const Aikalappu& l = out.lappu;
  EXPECT_EQ(l.tulos, Ajotulos::Keskeytetty);
  EXPECT_EQ(l.otsikko(), "Keskeytetty – ajat ajetulta matkalta");
  EXPECT_GE(l.oma.at(Merkki::Jalkaa330), 0);
  EXPECT_EQ(l.oma.at(Merkki::Jalkaa1000), -1);
  EXPECT_EQ(l.marginaali, -1);
  EXPECT_EQ(l.marginaaliDm, -1);
  // The tick Esc was seen on moved nothing.
  k.ticks.pop_back();
  tarkistaSplitit(k, l);
  const auto rivit = l.rivit();
  EXPECT_EQ(rivit[6].nimi, "1/4 mailia");
  EXPECT_EQ(rivit[6].oma, "–");
}

TEST(Aikalappu, LinesGoBackAndForthAndBadOnesAreRefused) {
  Aikalappu a;
  a.tulos = Ajotulos::Varaslähtö;
  a.oma = {40, {137, 380, 705, 930, 1220}, 96, 130};
  a.vastus = {0, {120, 350, -1, -1, -1}, -1, -1};
  a.marginaaliDm = 123;
  a.omaEdellä = true;
  const auto lines = a.lines();
  ASSERT_EQ(lines.size(), Aikalappu::Rivejä);
  EXPECT_EQ(Aikalappu::read(lines), a);
  EXPECT_EQ(a.rivit().back().oma, "12,3 m");

  struct Bad {
    const char* what;
    std::size_t line;
    const char* text;
    int fault;
  };
  const Bad bad[] = {{"unknown result", 0, "Voitti", fault::TypeMismatch},
                     {"letters for a time", 3, "abc", fault::TypeMismatch},
                     {"time beyond the clock", 3, " 9999999 ", fault::Overflow},
                     {"below -1", 5, "-2 ", fault::Overflow},
                     {"speed beyond the step", 8, " 40000 ", fault::Overflow}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    auto l = lines;
    l[b.line] = b.text;
    try {
      Aikalappu::read(l);
      ADD_FAILURE() << "read";
    } catch (const Fault& f) {
      EXPECT_EQ(f.code(), b.fault);
    }
  }
  auto shortLines = lines;
  shortLines.pop_back();
  EXPECT_THROW(Aikalappu::read(shortLines), Fault);
}

}  // namespace
