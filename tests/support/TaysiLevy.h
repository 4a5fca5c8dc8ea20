#pragma once
// A disk that fills up: while one of these lives, no file of this process may
// grow past `tavua` bytes, so a write beyond that fails the way it fails on a
// full disk (the signal such a write raises is ignored for the while).
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

class TaysiLevy {
 public:
  explicit TaysiLevy(std::size_t tavua) {
    ::getrlimit(RLIMIT_FSIZE, &vanha_);
    vanhaSignaali_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit raja = vanha_;
    raja.rlim_cur = tavua;
    ::setrlimit(RLIMIT_FSIZE, &raja);
  }
  ~TaysiLevy() {
    ::setrlimit(RLIMIT_FSIZE, &vanha_);
    ::signal(SIGXFSZ, vanhaSignaali_);
  }
  TaysiLevy(const TaysiLevy&) = delete;
  TaysiLevy& operator=(const TaysiLevy&) = delete;

 private:
  rlimit vanha_{};
  sighandler_t vanhaSignaali_{};
};
