/*
 * Reads, writes and updates the drivers' records as print-form lines. read checks every count,
 * name and time and turns anything out of range into a fault, while lines writes the same layout
 * back. kirjaa merges a finished run into the list, cutting names to MaxNimi bytes, and oma cuts
 * the same way before it compares, so a long name still finds its entry. lueEnnätykset wraps read:
 * a missing file means no records, an empty one gets a notice, and any other fault marks a file
 * never to be written over.
 */
#include "race/Ennatykset.h"

#include "common/PrintForm.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace kisa {

namespace {
// The race clock's range: 32767 ticks of 0.2 s.
constexpr long long MaxAika = 32767LL * 20;

// A name cut to the bytes kept, never inside a character.
std::string lyhennä(const std::string& s) {
  if (s.size() <= Ennätykset::MaxNimi) return s;
  std::size_t n = Ennätykset::MaxNimi;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

std::string nimi(const std::string& s) {
  // Names in the file are checked, not cut: lines() only ever writes names that kirjaa has already
  // cut, so a longer one is damage.
  if (!files::isOneCp1252Line(s)) throw Fault(fault::TypeMismatch, "ennätykset.dat");
  if (s.size() > Ennätykset::MaxNimi) throw Fault(fault::Overflow, "ennätykset.dat");
  return s;
}
}  // namespace

Ennätykset Ennätykset::read(const std::vector<std::string>& lines) {
  std::size_t i = 0;
  auto rivi = [&]() -> const std::string& {
    if (i >= lines.size()) throw Fault(fault::InputPastEnd, "ennätykset.dat");
    return lines[i++];
  };
  const long long n = printform::toWhole(rivi());
  if (n < 0 || n > MaxKuljettajia) throw Fault(fault::Overflow, "ennätykset.dat");
  Ennätykset e;
  for (long long k = 0; k < n; ++k) {
    Ennätys r;
    r.kuljettaja = nimi(rivi());
    r.auto_ = nimi(rivi());
    const long long aika = printform::toWhole(rivi());
    if (aika <= 0 || aika > MaxAika) throw Fault(fault::Overflow, "ennätykset.dat");
    r.aika = static_cast<int>(aika);
    // A driver listed twice is damage, since kirjaa keeps one entry per driver.
    if (e.oma(r.kuljettaja)) throw Fault(fault::TypeMismatch, "ennätykset.dat");
    e.e_.push_back(std::move(r));
  }
  // Lines beyond the last driver: not a file this program wrote.
  if (i != lines.size()) throw Fault(fault::TypeMismatch, "ennätykset.dat");
  return e;
}

std::vector<std::string> Ennätykset::lines() const {
  std::vector<std::string> l{printform::whole(static_cast<long long>(e_.size()))};
  for (const Ennätys& r : e_) {
    l.push_back(r.kuljettaja);
    l.push_back(r.auto_);
    l.push_back(printform::whole(r.aika));
  }
  return l;
}

const Ennätys* Ennätykset::paras() const {
  const Ennätys* p = nullptr;
  for (const Ennätys& r : e_)
    if (!p || r.aika < p->aika) p = &r;
  return p;
}

const Ennätys* Ennätykset::oma(const std::string& kuljettaja) const {
  const std::string kuka = lyhennä(kuljettaja);
  for (const Ennätys& r : e_)
    if (r.kuljettaja == kuka) return &r;
  return nullptr;
}

Ennätykset::Uudet Ennätykset::kirjaa(const std::string& kuljettaja, const std::string& auto_,
                                     int aika) {
  Uudet u;
  // A zero, negative or out-of-range time records nothing and breaks no record.
  if (aika <= 0 || aika > MaxAika) return u;
  const Ennätys* p = paras();
  // Judged against the list before it changes, and strictly less, so a tie with the best breaks
  // nothing.
  u.kaikkien = !p || aika < p->aika;
  Ennätys uusi{lyhennä(kuljettaja), lyhennä(auto_), aika};
  for (Ennätys& r : e_) {
    if (r.kuljettaja != uusi.kuljettaja) continue;  // both cut alike
    u.oma = aika < r.aika;
    if (u.oma) r = uusi;
    return u;
  }
  // A new driver: kept while there is room; the best time ever always is.
  if (int(e_.size()) >= MaxKuljettajia) {
    // A full list takes a new driver only when that driver beats the best ever, and then drops the
    // slowest; with `>` the first of equally slow entries goes.
    if (!u.kaikkien) return u;
    auto hitain = e_.begin();
    for (auto it = e_.begin(); it != e_.end(); ++it)
      if (it->aika > hitain->aika) hitain = it;
    e_.erase(hitain);
  }
  u.oma = true;
  e_.push_back(std::move(uusi));
  return u;
}

Ennätystiedosto lueEnnätykset(const std::function<std::vector<std::string>()>& read) {
  Ennätystiedosto t;
  std::vector<std::string> lines;
  try {
    lines = read();
  } catch (const Fault& f) {
    if (f.code() == fault::FileNotFound) return t;  // no records yet
    // Any other read fault (a FIFO, a huge file, an unreadable one) leaves the file untouched for
    // good.
    t.kirjoitettava = false;
    t.vika = EnnätysVioittunut;
    return t;
  }
  if (lines.empty()) {
    t.vika = EnnätysTyhjä;  // nothing in it to lose
    return t;
  }
  try {
    t.e = Ennätykset::read(lines);
  } catch (const Fault&) {
    t.kirjoitettava = false;
    t.vika = EnnätysVioittunut;
  }
  return t;
}

}  // namespace kisa
