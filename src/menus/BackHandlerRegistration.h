// Registers a back-key handler with the back-key manager and keeps track of it, so the owner can
// always deregister on destruction: the manager holds plain pointers, and a screen unloaded while
// its handler is registered must not leave one behind.
#pragma once

#include "effects/IBackButtonHandler.h"

namespace Velmora::UI {

class BackHandlerRegistration {
 public:
  explicit BackHandlerRegistration(IBackButtonHandler* handler) : handler_(handler) {}
  BackHandlerRegistration(const BackHandlerRegistration&) = delete;
  BackHandlerRegistration& operator=(const BackHandlerRegistration&) = delete;
  ~BackHandlerRegistration() { Deregister(); }

  bool IsRegistered() const { return registered_; }
  // Both are quiet without a back-key manager.
  void Register();
  void Deregister();

 private:
  IBackButtonHandler* handler_;
  bool registered_ = false;
};

}  // namespace Velmora::UI
