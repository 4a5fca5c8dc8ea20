#pragma once
// Runs one of the installation's programs as a process, the way a player
// starts it: the offscreen driver, no sound device, an input script and a
// log of dialogs and script output. Returns the exit status, -1 when the
// program had to be killed after the time limit, -2 when it did not start.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

inline int ajaOhjelma(const std::filesystem::path& ohjelma, const std::filesystem::path& skripti,
                      const std::filesystem::path& loki, double aikaraja = 60) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const char* lisa : {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null",
                           "PELVANTO2_WINDOWED=1"})
    env.emplace_back(lisa);
  env.push_back("PELVANTO2_SCRIPT=" + skripti.string());
  env.push_back("PELVANTO2_LOG=" + loki.string());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string polku = ohjelma.string();
  char* argv[] = {polku.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, polku.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -2;
  int status = 0;
  const auto loppu = std::chrono::steady_clock::now() + std::chrono::duration<double>(aikaraja);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > loppu) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}
