// GestureHandler<T>: a handler bound to the shared recognizer of type T, with the owner's callback.
//
// Enable and Disable find the recognizer on the bus (Request<GestureFactory, T*>), so a handler needs
// no reference to it.
#pragma once

#include "framework/GrandCentralDispatch.h"
#include "host/core/Delegate.h"
#include "input/GestureHandler.h"

namespace Velmora::Input {

class GestureFactory;

template <class T>
class GestureHandler : public GestureHandler<void> {
 public:
  using Callback = Host::Delegate<void(T*, HGesture)>;

  explicit GestureHandler(Callback handler) : Handler(std::move(handler)) {}

  Callback Handler;

  // Without a gesture factory on the bus this throws the bus's missing-request error.
  void Enable() override {
    if (T* recognizer = GrandCentralDispatch::Request<GestureFactory, T*>()) recognizer->RegisterHandler(*this);
  }

  // Silent when the factory is gone (the game shutting down).
  void Disable() override {
    try {
      if (T* recognizer = GrandCentralDispatch::Request<GestureFactory, T*>()) recognizer->DeregisterHandler(*this);
    } catch (...) {
    }
  }

  void HandleGesture(GestureRecognizer2* recognizer, HGesture gesture) override {
    if (T* typed = dynamic_cast<T*>(recognizer); typed && Handler) Handler(typed, gesture);
  }

  using GestureHandler<void>::Equals;
  bool Equals(const GestureHandler<T>* other) const { return other && other->UniqueID() == UniqueID(); }
};

}  // namespace Velmora::Input
