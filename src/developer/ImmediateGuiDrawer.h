// Runs a callback in every immediate-mode interface pass while it is enabled.
#pragma once

#include <string>

#include "host/core/Delegate.h"
#include "host/objects/Component.h"

namespace Velmora::Developer {

class ImmediateGuiDrawer : public Host::Component {
 public:
  // A new object of that name carrying a drawer with the callback, kept across scene loads when asked.
  static ImmediateGuiDrawer* Create(const std::string& name, Host::Action drawCallback, bool dontDestroyOnLoad);

  void OnEnable() override;
  void OnDisable() override;

  Host::Action drawGUI;

 private:
  void OnGUI() {
    if (drawGUI) drawGUI();
  }
};

}  // namespace Velmora::Developer
