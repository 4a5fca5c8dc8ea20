#pragma once
// The fault code a statement ends in: 0 when it runs through.
#include "platform/Fault.h"

template <class F>
int faultOf(F&& statement) {
  try {
    statement();
  } catch (const Fault& f) {
    return f.code();
  }
  return 0;
}
