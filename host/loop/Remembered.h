// A scene singleton's lookup, remembered while nothing in the world has changed (Camera::main,
// EventSystem::current): a steady frame asks the world once, not once per caller. The answer is a
// handle, so it reads empty the moment its object goes, and any change to the world asks again.
#pragma once

#include <cstdint>

#include "host/loop/World.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class Remembered {
 public:
  // find() gives the current answer (or null); it runs only when the world changed since last time.
  template <class Find>
  T* Get(const World& world, Find&& find) {
    if (world.Serial() != serial_ || world.ChangeStamp() != stamp_) {
      answer_ = Handle<T>(find());
      serial_ = world.Serial();
      stamp_ = world.ChangeStamp();
    }
    return answer_.Get();
  }

 private:
  Handle<T> answer_;
  std::uint64_t serial_ = 0;
  std::uint64_t stamp_ = 0;
};

}  // namespace Host
