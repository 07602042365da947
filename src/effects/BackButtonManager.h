// Sends each release of the back key (Android's, or Escape on the desktop) to exactly one registered handler, the one with the
// highest priority, and at most one press per second: presses in between are dropped, not queued.
// Handlers register and deregister through Command<IRegisterBackHandler / IDeregisterBackHandler,
// IBackButtonHandler*>, served from the manager's Start until it is destroyed. The start-up scene holds
// the one manager; it stays for the whole run, so it is there before any screen's handler registers.
#pragma once

#include <vector>

#include "effects/IBackButtonHandler.h"
#include "host/objects/Component.h"

namespace Velmora {

class BackButtonManager : public Host::Component {
 public:
  static constexpr float BlockBackHandlerDuration = 1.0f;

  // Kept sorted by descending priority; equal priorities keep their registration order.
  const std::vector<IBackButtonHandler*>& Handlers() const { return _handlers; }
  bool IsBlocked() const { return _blockBackHandler; }
  // Whether this platform has a back key: Android, and a desktop (Escape).
  static bool HasBackKey();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RegisterHandler(IBackButtonHandler* handler);
  void DeregisterHandler(IBackButtonHandler* handler);

 private:
  void HandleBackPress();

  std::vector<IBackButtonHandler*> _handlers;
  bool _blockBackHandler = false;
  // Game time of the served press. The block is lifted by time in Update rather than by a routine, so
  // a press a full second later (which Update sees before routines run) is served, not dropped.
  float _blockedAt = 0;
};

}  // namespace Velmora
