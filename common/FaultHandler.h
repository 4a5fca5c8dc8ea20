#pragma once
// The fault handler every guarded procedure hands its failing statement to.
// It counts the faults of the run, explains the first six in Finnish with a
// choice to go on, passes later ones silently (one notice at the 50th) and
// ends the program at the 10000th or when the player refuses to go on.
// Dialogs and the end of the program go through the forms layer, so tests
// answer them and see the end without their process exiting.
#include "platform/WindowOnly.h"
#include <functional>
#include <set>
#include <string>

#include "platform/Fault.h"

// The sound module's view of the last sound fault, filled in by the sound
// module through the hooks below.
struct SoundFault {
  std::string description;  // empty when no sound fault is recorded
  int code = 0;
  std::string solution;
};

class FaultHandler {
 public:
  static FaultHandler& get();

  // Explains and counts one fault; returns when the guarded procedure is to go on.
  void handle(const Fault& f);

  // Exit status of a run that the handler ends.
  static constexpr int kExitCode = 1;

  int count() const { return count_; }
  void reset() {  // a new run (tests)
    count_ = 0;
    explainedFolders_.clear();
  }

  // Set by the sound module. recordedSoundFault: the last recorded sound fault.
  // pendingSoundError: the sound library's current error code (0 when the
  // library is not loaded or reports nothing).
  std::function<SoundFault()> recordedSoundFault;
  std::function<int()> pendingSoundError;

  // The message text for the n:th fault (used by handle, open for tests).
  std::string message(int n, const Fault& f) const;
  static std::string title(int n);
  static std::string advice(int code);
  // The advice for the fault itself: a full disk (61) or a folder that takes
  // no writing (70) names the folder; any other as advice(code).
  static std::string advice(const Fault& f);

 private:
  int count_ = 0;
  std::set<std::string> explainedFolders_;  // write faults explained in this run
};

// Shorthand used by guards.
void handleFault(const Fault& f);
