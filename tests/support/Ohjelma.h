#pragma once
// Runs one of the installation's programs as a process, the way a player
// starts it: the offscreen driver, no sound device, an input script and a
// dialog log, and (unless the test gives its own arguments) --portable, so
// the program keeps its data in the test's throw-away copy of the
// installation. Returns the exit status, -1 when it had to be killed, -2 when it
// could not be started, -3 when it did not end by itself. The race program
// reads its script from its own variable (`skriptiMuuttuja`).
#include <cstdlib>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Polls `valmis` every 20 ms until it holds or `sekunnit` have passed: for
// what another process does, which no tick of ours can drive.
template <class Ehto>
bool odotaProsessia(Ehto valmis, double sekunnit) {
  const auto raja = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunnit);
  while (!valmis()) {
    if (std::chrono::steady_clock::now() > raja) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// While one stands, the programs the test starts run on the test clock
// (PELVANTO2_TEST_CLOCK): their timers, pauses and script waits go by ticks
// as fast as the machine runs them. For tests of what a program does; a
// test of its real pace or of signals at a moment of real time goes without.
struct TestiKello {
  TestiKello() { ::setenv("PELVANTO2_TEST_CLOCK", "1", 1); }
  ~TestiKello() { ::unsetenv("PELVANTO2_TEST_CLOCK"); }
  TestiKello(const TestiKello&) = delete;
  TestiKello& operator=(const TestiKello&) = delete;
};

// Starts a program of the installation headless with its input script and
// dialog log; -2 when it could not be started.
inline pid_t kaynnistaOhjelma(const std::filesystem::path& ohjelma, const std::filesystem::path& skripti,
                              const std::filesystem::path& loki,
                              const char* skriptiMuuttuja = "PELVANTO2_SCRIPT",
                              std::vector<std::string> argumentit = {"--portable"}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(skriptiMuuttuja) + "=" + skripti.string());
  env.push_back("PELVANTO2_LOG=" + loki.string());
  env.push_back("SDL_VIDEODRIVER=offscreen");
  env.push_back("ALSOFT_DRIVERS=null");
  env.push_back("PELVANTO2_WINDOWED=1");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string polku = ohjelma.string();
  std::vector<char*> argv{polku.data()};
  for (auto& a : argumentit) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, polku.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -2;
  return pid;
}

// Waits for the program to end: its exit status, -1 when it had to be
// killed, -3 when a signal ended it.
inline int odotaLoppu(pid_t pid, double aikarajaSekunteina) {
  int status = 0;
  if (!odotaProsessia([&] { return waitpid(pid, &status, WNOHANG) != 0; }, aikarajaSekunteina)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

inline int ajaOhjelma(const std::filesystem::path& ohjelma, const std::filesystem::path& skripti,
                      const std::filesystem::path& loki, double aikarajaSekunteina = 30,
                      const char* skriptiMuuttuja = "PELVANTO2_SCRIPT",
                      std::vector<std::string> argumentit = {"--portable"}) {
  const pid_t pid = kaynnistaOhjelma(ohjelma, skripti, loki, skriptiMuuttuja, std::move(argumentit));
  if (pid == -2) return -2;
  return odotaLoppu(pid, aikarajaSekunteina);
}

// What a program printed and how it ended, started from a terminal.
struct Komento {
  int tila = -2;  // as odotaLoppu
  std::string tuloste, virheet;  // standard output, standard error
};

// Runs a program with exactly these arguments and this environment (nothing
// inherited but the sanitizers' options, so that a sanitized run's program
// keeps the suppressions of the system libraries' own leaks), its standard
// output and error caught in files beside `loki`.
inline Komento ajaKomento(const std::filesystem::path& ohjelma, std::vector<std::string> argumentit,
                          std::vector<std::string> ymparisto, const std::filesystem::path& loki,
                          double aikarajaSekunteina = 30) {
  for (const char* nimi : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* arvo = std::getenv(nimi)) ymparisto.push_back(std::string(nimi) + "=" + arvo);
  const std::string ulos = loki.string() + ".out", virhe = loki.string() + ".err";
  posix_spawn_file_actions_t ohjaus;
  posix_spawn_file_actions_init(&ohjaus);
  posix_spawn_file_actions_addopen(&ohjaus, 1, ulos.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&ohjaus, 2, virhe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string polku = ohjelma.string();
  std::vector<char*> argv{polku.data()};
  for (auto& a : argumentit) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : ymparisto) envp.push_back(e.data());
  envp.push_back(nullptr);
  Komento k;
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, polku.c_str(), &ohjaus, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&ohjaus);
  if (rc != 0) return k;
  k.tila = odotaLoppu(pid, aikarajaSekunteina);
  auto lue = [](const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  k.tuloste = lue(ulos);
  k.virheet = lue(virhe);
  return k;
}

// A small installation in `kohde` with the program and the files named
// (paths relative to build/game), copied from the built installation.
inline void kopioiAsennuksesta(const std::filesystem::path& kohde,
                               const std::vector<std::string>& tiedostot) {
  const std::filesystem::path lähde(PELVANTO2_GAME_DIR);
  for (const auto& t : tiedostot) {
    std::filesystem::create_directories((kohde / t).parent_path());
    std::filesystem::copy(lähde / t, kohde / t, std::filesystem::copy_options::recursive);
  }
}
