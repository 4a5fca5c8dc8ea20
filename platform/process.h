#pragma once
// Starting another program of the installation without waiting for it.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace process {

// A program started by `start`: whether it still runs. Copies share one
// state; a default one stands for no program at all.
class Child {
 public:
  Child() = default;
  // The state a watcher keeps up to date (start's own reaper, or a test).
  explicit Child(std::shared_ptr<const std::atomic<bool>> running) : running_(std::move(running)) {}
  bool started() const { return running_ != nullptr; }
  // False once the program has ended, by any path (its own end, a signal).
  bool running() const { return running_ && running_->load(); }

 private:
  std::shared_ptr<const std::atomic<bool>> running_;
};

// Starts the program at `path` with the arguments given, in its own folder as
// the working directory, and returns at once. A missing program throws Fault 53;
// a program that cannot be started throws Fault 75. Finished children are
// reaped automatically, so none is left behind as a zombie.
Child start(const std::filesystem::path& path, const std::vector<std::string>& args = {});

// Ends this program (with SIGTERM, which the programs take as a request to
// close) when the process that started it ends, however that ends: a race
// never outlives the career that started it. Sent at once when that process
// has already gone. Call it once the program handles SIGTERM.
void endWithParent();

// Takes an exclusive lock on the file at `path` (made when missing) and holds
// it for the rest of the process: one program per data folder. The system
// lets go of it when the process ends, however it ends, so a lock left by a
// process that died never blocks; programs started later do not inherit it.
// False when another process holds it; a file that cannot be opened throws
// Fault 75. The holder writes its process id into the file, so the refused
// one can name it (`holder`, 0 when unknown). A file left by a program that
// was killed holds no lock: the next program takes it over and writes its own id.
bool lockForLife(const std::filesystem::path& path, long* holder = nullptr);
// The program's name of a running process ("" when it is not running).
std::string processName(long pid);

}  // namespace process
