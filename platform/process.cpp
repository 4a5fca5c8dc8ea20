#include "platform/process.h"

#include <spawn.h>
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
void reapLater(pid_t pid) {
  std::thread([pid] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}
}  // namespace

void start(const std::filesystem::path& path) {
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
  reapLater(pid);
}

}  // namespace process
