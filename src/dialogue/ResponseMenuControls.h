// A response menu: a panel with one button per answer the player may give, each a copy of an
// inactive template button stacked top down under `buttonParent`, an optional reminder of the line
// being answered, and an optional timer.
//
// A press on an answer's button, or the timer running out (then the first answer that can be
// chosen), runs the menu's choose action with the answer's index. Hiding destroys the copies.
//
// Scene fields: "panel", "subtitleReminder", "buttonTemplate" (with a child Text for the answer),
// "buttonParent" (the template's parent when not set), "buttonSpacing" (pixels between the centres
// of two buttons), "timer" (a Slider that runs from 1 down to 0 while a timed menu waits).
#pragma once

#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/dialogue/ConversationState.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Host {
class RectTransform;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class ResponseMenuControls : public Host::Component {
 public:
  Host::Handle<Host::GameObject> panel;
  Host::Handle<Host::Text> subtitleReminder;
  Host::Handle<Host::UIButton> buttonTemplate;
  Host::Handle<Host::RectTransform> buttonParent;
  float buttonSpacing = 56;
  Host::Handle<Host::Slider> timer;

  static void Describe(Host::ComponentSchema<ResponseMenuControls>& s);

  bool HasPanel() const { return panel.Get() != nullptr; }
  bool IsVisible() const;
  // The buttons made for the answers shown, in answer order.
  const std::vector<Host::Handle<Host::UIButton>>& Buttons() const { return buttons_; }
  // The first button that can be pressed; none when no answers show.
  Host::GameObject* FirstSelectable() const;
  // Seconds before a timed menu chooses by itself; 0 when untimed or hidden.
  float TimeLeft() const { return timeLeft_; }

  // `reminder` (this menu's own when null) shows the line being answered. `timeout` in seconds; 0
  // waits for the player. A disabled answer gets a button that cannot be pressed.
  void Show(const Host::Subtitle& subtitle, Host::Text* reminder, const std::vector<Host::Response>& responses,
            float timeout, Host::Delegate<void(int)> choose);
  void Hide();

  void Awake() override;
  void Update() override;

 private:
  void Choose(int index);
  void ClearButtons();

  std::vector<Host::Handle<Host::UIButton>> buttons_;
  std::vector<bool> enabled_;
  Host::Handle<Host::Text> shownReminder_;
  Host::Delegate<void(int)> choose_;
  float timeout_ = 0;
  float timeLeft_ = 0;
};

}  // namespace Velmora::Dialogue
