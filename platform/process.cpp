#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

Child start(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw Fault(fault::FileNotFound, path.string());
  std::filesystem::path program = std::filesystem::absolute(path, ec);
  if (ec) program = path;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string folder = program.parent_path().string();
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  std::string file = program.string();
  char* argv[] = {file.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw Fault(fault::PathFileAccess, file);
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

bool lockForLife(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw Fault(fault::PathFileAccess, path.string());
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open, and the lock held, until the process ends
}

}  // namespace process
