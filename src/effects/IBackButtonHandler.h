// What the back key does for a screen that registered with the back-key manager.
#pragma once

#include <string>

namespace Velmora {

// SingleUse handlers leave the list after they have acted; MultiUse ones stay registered.
enum class BackHandlerUsage { SingleUse = 0, MultiUse = 1 };

class IBackButtonHandler {
 public:
  virtual ~IBackButtonHandler() = default;
  virtual std::string BackHandlerName() const = 0;
  // Higher is served first.
  virtual int BackHandlerPriority() const = 0;
  virtual Velmora::BackHandlerUsage BackHandlerUsage() const = 0;
  virtual void HandleBackAction() = 0;
};

}  // namespace Velmora
