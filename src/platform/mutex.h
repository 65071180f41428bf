// A lock for std::lock_guard. The Windows toolchain's thread model has no std::mutex.
#pragma once

#include <memory>

namespace xinghe {

class Mutex {
 public:
  Mutex();
  ~Mutex();

  void lock();
  void unlock();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace xinghe
