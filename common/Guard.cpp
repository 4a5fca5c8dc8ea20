/*
 * Turns any exception into a Fault and sends faults either to a guard's own handler or to one
 * process-wide sink. toFault rethrows the stored exception and maps it by type, most specific
 * first: a Fault passes through unchanged, and an unknown exception becomes InvalidCall.
 * Guard::faulted counts each fault, then hands it to the guard's handler or, if there is none, to
 * the sink. setFaultSink replaces the sink.
 */
#include "common/Guard.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Diagnostics.h"
#include "platform/files.h"

// A null pointer has nothing to rethrow, so it also maps to InvalidCall.
Fault toFault(std::exception_ptr e) {
  if (!e) return Fault(fault::InvalidCall);
  try {
    std::rethrow_exception(e);
  } catch (const Fault& f) {
    return f;
  } catch (const std::filesystem::filesystem_error& x) {
    if (x.code() == std::errc::no_such_file_or_directory) return Fault(fault::FileNotFound, x.what());
    // A folder that cannot be made or written in says so, naming it.
    const int err = x.code().value();
    // The E constants are compared only for errno-style categories, where the values carry those
    // meanings.
    if (x.code().category() == std::generic_category() || x.code().category() == std::system_category())
      if (err == ENOSPC || err == EDQUOT || err == EFBIG || err == EACCES || err == EPERM || err == EROFS)
        return files::writeFault(x.path1(), err);
    return Fault(fault::PathFileAccess, x.what());
  } catch (const std::out_of_range& x) {
    return Fault(fault::SubscriptOutOfRange, x.what());
  } catch (const std::invalid_argument& x) {
    return Fault(fault::TypeMismatch, x.what());
  } catch (const std::overflow_error& x) {
    return Fault(fault::Overflow, x.what());
  } catch (const std::bad_alloc& x) {
    return Fault(fault::OutOfMemory, x.what());
  } catch (const std::exception& x) {
    return Fault(fault::InvalidCall, x.what());
  } catch (...) {
    return Fault(fault::InvalidCall);
  }
}

namespace {

void toStandardError(const Fault& f) { diagnostics::reportFault(f); }

FaultSink sink = &toStandardError;

}  // namespace

// Passing null puts the standard-error sink back.
void setFaultSink(FaultSink s) { sink = s ? s : &toStandardError; }

Guard::Guard(std::function<void(const Fault&)> onFault) : onFault_(std::move(onFault)) {}

// The count rises before the handler runs, so it includes faults that the rethrowing guard's
// handler throws on.
void Guard::faulted(const Fault& f) {
  ++faults_;
  if (onFault_) onFault_(f);
  else sink(f);
}
