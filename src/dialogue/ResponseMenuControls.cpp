/*
 * Builds, times and tears down the buttons of a response menu. Show clones the template once per
 * answer and keeps a parallel list of which answers may be chosen. A press and the end of the
 * countdown in Update both go through Choose, which checks the index against that list before it
 * runs the caller's action. Show and Hide both start with ClearButtons, so the copies of one
 * showing do not mix with those of the next.
 */
#include "dialogue/ResponseMenuControls.h"

#include <utility>

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::ResponseMenuControls)

namespace Velmora::Dialogue {

void ResponseMenuControls::Describe(Host::ComponentSchema<ResponseMenuControls>& s) {
  using M = ResponseMenuControls;
  s.Field("panel", &M::panel)
      .Field("subtitleReminder", &M::subtitleReminder)
      .Field("buttonTemplate", &M::buttonTemplate)
      .Field("buttonParent", &M::buttonParent)
      .Field("buttonSpacing", &M::buttonSpacing)
      .Field("timer", &M::timer);
}

void ResponseMenuControls::Awake() {
  if (Host::UIButton* button = buttonTemplate.Get()) button->gameObject()->SetActive(false);
  if (Host::Slider* slider = timer.Get()) slider->gameObject()->SetActive(false);
  if (Host::GameObject* p = panel.Get()) p->SetActive(false);
}

// Asks for activeInHierarchy, so a panel that is switched on under an inactive parent counts as
// hidden.
bool ResponseMenuControls::IsVisible() const {
  const Host::GameObject* p = panel.Get();
  return p && p->activeInHierarchy();
}

Host::GameObject* ResponseMenuControls::FirstSelectable() const {
  for (const auto& button : buttons_)
    if (Host::UIButton* b = button.Get(); b && b->IsInteractable()) return b->gameObject();
  return nullptr;
}

void ResponseMenuControls::Show(const Host::Subtitle& subtitle, Host::Text* reminder,
                                const std::vector<Host::Response>& responses, float timeout,
                                Host::Delegate<void(int)> choose) {
  ClearButtons();
  choose_ = std::move(choose);
  if (Host::GameObject* p = panel.Get()) p->SetActive(true);
  Host::Text* line = reminder ? reminder : subtitleReminder.Get();
  // With a reminder from the caller, this menu's own text goes off, so the line does not show
  // twice.
  if (Host::Text* own = subtitleReminder.Get(); own && own != line) own->gameObject()->SetActive(false);
  // Remembered because the text may be the caller's: Hide has to switch off the one lit here, not
  // simply subtitleReminder.
  shownReminder_ = Host::Handle<Host::Text>(line);
  if (line) {
    line->text = subtitle.formattedText;
    line->gameObject()->SetActive(true);
  }

  Host::UIButton* original = buttonTemplate.Get();
  Host::World* world = Host::World::TryCurrent();
  if (!original || !world) {
    if (!responses.empty()) Host::Log::WarningFormat("Response menu {0}: no button template; the answers cannot be shown.", name());
  } else {
    Host::Transform* parent = buttonParent.Get() ? &buttonParent->transform() : original->transform().parent();
    const Host::Vector3 first = original->transform().localPosition;
    for (std::size_t k = 0; k < responses.size(); ++k) {
      Host::GameObject* copy = world->Instantiate(original->gameObject(), parent);
      copy->name = "Response " + std::to_string(k + 1);
      // Offsets count from the template's own place: at a spacing of 56 the first copy sits on it,
      // the second 56 below, the third 112 below.
      copy->transform().localPosition = first - Host::Vector3(0, buttonSpacing * static_cast<float>(k), 0);
      auto* button = copy->GetComponent<Host::UIButton>();
      button->interactable = responses[k].enabled;
      if (auto* label = copy->GetComponentInChildren<Host::Text>(true)) label->text = responses[k].formattedText;
      // Through a handle: a press that reaches a menu destroyed since does nothing.
      const int index = static_cast<int>(k);
      button->onClick.AddListener(Host::Action(
          [menu = Host::Handle<ResponseMenuControls>(this), index] {
            if (ResponseMenuControls* m = menu.Get()) m->Choose(index);
          },
          this));
      copy->SetActive(true);
      buttons_.emplace_back(button);
      // Grows in step with buttons_, so one index names the same answer in both lists and in the
      // caller's responses.
      enabled_.push_back(responses[k].enabled);
    }
  }

  // A negative timeout becomes 0, which Update and the slider below treat as untimed.
  timeout_ = timeout > 0 ? timeout : 0;
  timeLeft_ = timeout_;
  if (Host::Slider* slider = timer.Get()) {
    slider->gameObject()->SetActive(timeout_ > 0);
    slider->SetValueWithoutNotify(1);
  }
}

void ResponseMenuControls::Hide() {
  ClearButtons();
  choose_ = {};
  timeout_ = timeLeft_ = 0;
  if (Host::Slider* slider = timer.Get()) slider->gameObject()->SetActive(false);
  if (Host::Text* line = shownReminder_.Get()) line->gameObject()->SetActive(false);
  shownReminder_ = {};
  if (Host::GameObject* p = panel.Get()) p->SetActive(false);
}

void ResponseMenuControls::ClearButtons() {
  Host::World* world = Host::World::TryCurrent();
  for (const auto& button : buttons_)
    if (Host::UIButton* b = button.Get(); b && world) world->Destroy(b->gameObject());
  buttons_.clear();
  enabled_.clear();
}

void ResponseMenuControls::Update() {
  // A timed menu without buttons does not count down, so no choice is made for an empty list.
  if (timeout_ <= 0 || buttons_.empty()) return;
  timeLeft_ -= Host::Time::deltaTime();
  if (Host::Slider* slider = timer.Get()) slider->SetValueWithoutNotify(timeLeft_ > 0 ? timeLeft_ / timeout_ : 0);
  if (timeLeft_ > 0) return;
  // Cleared before Choose, not after: the action may call Show again, and clearing later would
  // wipe the new menu's timeout. If no answer is enabled, nothing is chosen and the menu stays up
  // without a timer.
  timeLeft_ = timeout_ = 0;
  // Time is up: the first answer that can be chosen, as a player in a hurry would.
  for (std::size_t k = 0; k < enabled_.size(); ++k)
    if (enabled_[k]) {
      Choose(static_cast<int>(k));
      return;
    }
}

// Hide and ClearButtons empty enabled_, so a press that arrives after hiding fails the range
// check. A disabled answer is refused here as well as by its button.
void ResponseMenuControls::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(enabled_.size()) || !enabled_[static_cast<std::size_t>(index)]) return;
  // A copy: the choice shows the next line, which hides this menu and drops the action.
  const Host::Delegate<void(int)> choose = choose_;
  if (choose && choose.IsAlive()) choose(index);
}

}  // namespace Velmora::Dialogue
