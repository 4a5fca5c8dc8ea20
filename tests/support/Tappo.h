#pragma once
// A writer killed at a moment of its work, for tests of files that must
// survive a kill -9: `kirjoita` runs in a child process and calls the
// function it is given once its first round of writes is whole; `odota`
// then runs here, and the child is killed with SIGKILL. False when the child
// could not be started or never finished its first round.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline bool tapaKesken(const std::function<void(const std::function<void()>& ensimmainenValmis)>& kirjoita,
                       const std::function<void()>& odota) {
  int valmis[2];
  if (::pipe(valmis) != 0) return false;
  const pid_t lapsi = ::fork();
  if (lapsi < 0) return false;
  if (lapsi == 0) {
    try {
      kirjoita([&] { (void)!::write(valmis[1], "x", 1); });
    } catch (...) {
    }
    ::_exit(1);
  }
  char c;
  const bool kerrottu = ::read(valmis[0], &c, 1) == 1;
  odota();
  ::kill(lapsi, SIGKILL);
  ::waitpid(lapsi, nullptr, 0);
  ::close(valmis[0]);
  ::close(valmis[1]);
  return kerrottu;
}
