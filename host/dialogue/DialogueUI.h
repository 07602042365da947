// Base of the dialogue UIs: the slots the dialogue runtime calls while a conversation plays.
//
// The runtime calls Open when a conversation starts, ShowSubtitle for every line (null: an empty line,
// also what the game shows to clear a panel), ShowResponses when the player must choose, and Close at
// the end. The base slots do nothing; OnContinue and OnResponseSelected hand the player's input back
// to the runtime that uses this UI.
#pragma once

#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/dialogue/ConversationState.h"
#include "host/objects/Component.h"

namespace Host {

class DialogueUI : public Component {
 public:
  virtual void Open() {}
  virtual void Close() {}
  virtual void ShowSubtitle(const Subtitle* subtitle) { (void)subtitle; }
  virtual void HideSubtitle(const Subtitle& subtitle) { (void)subtitle; }
  // timeout in seconds; 0 waits for the player.
  virtual void ShowResponses(const Subtitle& subtitle, const std::vector<Response>& responses, float timeout) {
    (void)subtitle, (void)responses, (void)timeout;
  }
  virtual void HideResponses() {}
  virtual void ShowAlert(const std::string& message, float duration) { (void)message, (void)duration; }
  virtual void HideAlert() {}

  // The player moved on (a continue button); the runtime goes to the next line.
  virtual void OnContinue();
  // The player picked response `index` of the shown responses.
  virtual void OnResponseSelected(int index);

  // Set by the runtime that uses this UI; empty when none does.
  Delegate<void()> continueHandler;
  Delegate<void(int)> responseHandler;
};

}  // namespace Host
