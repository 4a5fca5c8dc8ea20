// Linked into every fuzz target: the window system answers any dialog at
// once (no target may wait on one), so only the targets' own checks decide.
#include <cstdlib>

#include "platform/forms/App.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  forms::setTestMode(true);
  return 0;
}
