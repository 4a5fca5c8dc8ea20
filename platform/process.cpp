#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "platform/Fault.h"

extern char** environ;

namespace process {

namespace {
// Waits for this one child only, so the rest of the program (and tests that
// run programs of their own) keep their children to themselves.
void reapLater(pid_t pid, std::shared_ptr<std::atomic<bool>> running) {
  std::thread([pid, running] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    running->store(false);
  }).detach();
}
}  // namespace

Child start(const std::filesystem::path& path, const std::vector<std::string>& args) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw Fault(fault::FileNotFound, path.string(), "käynnistys");
  std::filesystem::path program = std::filesystem::absolute(path, ec);
  if (ec) program = path;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string folder = program.parent_path().string();
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  std::string file = program.string();
  std::vector<std::string> words = args;
  std::vector<char*> argv{file.data()};
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw Fault(fault::PathFileAccess, file, "käynnistys");
  auto running = std::make_shared<std::atomic<bool>>(true);
  reapLater(pid, running);
  return Child(running);
}

void endWithParent() {
  const pid_t parent = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The parent may have ended before the request was in place.
  if (::getppid() != parent) ::raise(SIGTERM);
}

namespace {
long readHolder(int fd) {
  char buf[32] = {};
  const ssize_t got = ::pread(fd, buf, sizeof buf - 1, 0);
  if (got <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(buf, &end, 10);
  return pid > 0 && end != buf ? pid : 0;
}
}  // namespace

bool lockForLife(const std::filesystem::path& path, long* holder) {
  if (holder) *holder = 0;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw Fault(fault::PathFileAccess, path.string(), "lukitus");
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    if (holder) *holder = readHolder(fd);
    ::close(fd);
    return false;
  }
  // The lock is on this open file, so the id is written in place (a
  // replacement by rename would leave the lock on the old file).
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t put = ::pwrite(fd, id.data(), id.size(), 0);
  }
  return true;  // the descriptor stays open, and the lock held, until the process ends
}

std::string processName(long pid) {
  if (pid <= 0) return {};
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "r");
  if (!f) return {};
  char buf[64] = {};
  const bool ok = std::fgets(buf, sizeof buf, f) != nullptr;
  std::fclose(f);
  std::string name = ok ? buf : "";
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return name;
}

}  // namespace process
