#pragma once
// "Resume next" for guarded procedures: each statement runs through step();
// a fault (or any exception) from it goes to the fault handler, and the
// procedure carries on with its next statement.
//
//   Guard g;
//   g.step([&] { tehoz = r.whole(); });
//   g.step([&] { gear = r.whole(); });
//
// The end of the program (forms::ProgramEnded) is never caught here.
#include <exception>
#include <functional>
#include <utility>

#include "platform/Fault.h"

// The fault code an exception stands for (std::out_of_range 9, bad_alloc 7,
// invalid_argument 13, overflow_error 6, a filesystem error 53 for a missing
// file and 75 otherwise, any other 5; a Fault keeps its own code).
Fault toFault(std::exception_ptr e);

// Where the faults of a default guard go. A program with a window has its
// fault dialog here (linking common/FaultHandler installs it); without one,
// a fault is written to standard error.
using FaultSink = void (*)(const Fault&);
void setFaultSink(FaultSink sink);

class Guard {
 public:
  // Faults go to the program's fault handler.
  Guard() = default;
  // onFault replaces the default handling (the fault handler), for procedures
  // that say something of their own before handing the fault on.
  explicit Guard(std::function<void(const Fault&)> onFault);
  // A guard that hands every fault on to its caller, for code that is not
  // guarded itself but uses a guarded reader.
  static Guard rethrowing() {
    return Guard([](const Fault& f) { throw f; });
  }

  // True when the statement ran without a fault.
  template <class F>
  bool step(F&& statement) {
    try {
      std::forward<F>(statement)();
      return true;
    } catch (const Fault& f) {
      faulted(f);
    } catch (const std::exception&) {
      faulted(toFault(std::current_exception()));
    }
    return false;
  }

  int faults() const { return faults_; }

 private:
  void faulted(const Fault& f);
  std::function<void(const Fault&)> onFault_;  // empty: the program's sink
  int faults_ = 0;
};
