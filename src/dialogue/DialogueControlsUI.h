// What the standard panel and the speech-bubble UI share: the response menu, the alerts, the
// quick-time indicators, focus for keyboard and controller, and the per-character override controls.
//
// Responses: the menu used is the speaker's override menu when that has a panel, else the listener's,
// else `responseMenu` (overrides only with findActorOverrides); the line being answered shows as the
// menu's reminder. A press on an answer (or a timed menu running out) is OnResponseSelected, which
// hands the index to the runtime. HideResponses destroys the answer buttons.
//
// Alerts: with queueAlerts an alert waits until none is up (with waitForAlertHideAnimation also until
// the last one has faded out); without, it replaces the one shown. Each stays `duration` seconds,
// then fades out over alertHideDuration (0: at once). A continue dismisses it.
//
// Focus (autoFocus): focusing selects the first button of the controls in the UI event system, or
// the last selection when that still belongs to them; a selection made elsewhere is taken over only
// with allowStealFocus. Every autoFocusCheckFrequency seconds of real time the answers, else the
// player's line, else the other characters' line get focus again. The game is played by touch, so
// only keyboard and controller input would move the selection.
//
// A character's override controls are found once per character object (its DialogueActorOverrides
// or a child's) and kept until the next Open. The object of a line's speaker is the conversation's
// actor or conversant when the speaker is one of them, else the puzzle actor of that name.
//
// While enabled, it makes sure a UI event system exists after every scene load (addEventSystemIfNeeded).
#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dialogue/DialogueActorOverrides.h"
#include "dialogue/QTEControls.h"
#include "dialogue/QueuedAlert.h"
#include "dialogue/ResponseMenuControls.h"
#include "host/dialogue/DialogueUI.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"

namespace Velmora::Dialogue {

class DialogueControlsUI : public Host::DialogueUI {
 public:
  Host::Handle<Host::GameObject> uiRoot;
  Host::Handle<ResponseMenuControls> responseMenu;  // the default menu
  std::vector<Host::Handle<Host::GameObject>> qteIndicators;
  Host::Handle<Host::Text> alertLine;
  bool queueAlerts = false;
  bool waitForAlertHideAnimation = false;
  float alertHideDuration = 0;  // seconds of fading out
  bool autoFocus = false;
  bool allowStealFocus = false;
  float autoFocusCheckFrequency = 0.5f;  // seconds of real time
  bool findActorOverrides = false;
  bool addEventSystemIfNeeded = true;

  // The fields above, for a derived UI's Describe.
  template <class U>
  static void DescribeControls(Host::ComponentSchema<U>& s);

  bool IsShowingNpcSubtitle() const { return isShowingNpcSubtitle; }
  bool IsShowingPcSubtitle() const { return isShowingPcSubtitle; }
  bool IsShowingResponses() const { return isShowingResponses; }
  // The menu the shown answers are on; none while no answers show.
  ResponseMenuControls* ShownResponseMenu() const { return shownMenu_.Get(); }
  const std::deque<QueuedAlert>& AlertQueue() const { return alertQueue; }
  bool IsAlertVisible() const;
  bool IsAlertHiding() const { return alertHiding_; }
  const QTEControls& QTEs() const { return qteControls; }
  Host::GameObject* LastSelection() const { return lastSelection.Get(); }
  // The override controls of a line's speaker or listener; none without findActorOverrides.
  DialogueActorOverrides* FindOverrides(const Host::CharacterInfo& character);

  void Open() override;
  void Close() override;
  void ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses, float timeout) override;
  void HideResponses() override;
  void ShowAlert(const std::string& message, float duration) override;
  void HideAlert() override;
  void OnContinue() override;
  void ShowQTEIndicator(int index) { qteControls.ShowIndicator(index); }
  void HideQTEIndicator(int index) { qteControls.HideIndicator(index); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The alert queue and the periodic focus; a derived UI calls it from its Update.
  void UpdateControls();
  // What a subtitle of the player (npc false) or of another character gets focused; none by default.
  virtual Host::GameObject* SubtitleFocusTarget(bool npc) const;
  void ClearSelection();
  // Selects `target`, or the last selection when `keepLast` and it lies under `group`.
  void Focus(Host::GameObject* target, Host::GameObject* group = nullptr, bool keepLast = false);
  void FocusSubtitle(bool npc);

  bool isShowingNpcSubtitle = false, isShowingPcSubtitle = false, isShowingResponses = false;

 private:
  void ShowAlertNow(const QueuedAlert& alert);
  void ShowNextQueuedAlert();
  void UpdateAlert();
  void UpdateFocus();
  Host::Transform* ObjectOf(const Host::CharacterInfo& character) const;
  void OnSceneLoaded(Host::Scene scene, Host::LoadSceneMode mode);
  void EnsureEventSystem();

  QTEControls qteControls;
  float nextAutoFocusCheckTime = 0;
  Host::Handle<Host::GameObject> lastSelection;
  std::deque<QueuedAlert> alertQueue;
  Host::Handle<ResponseMenuControls> originalResponseMenu;
  Host::Handle<ResponseMenuControls> shownMenu_;
  std::vector<std::pair<Host::Handle<Host::Transform>, Host::Handle<DialogueActorOverrides>>> overrideCache;
  float alertHideAt_ = -1;     // game time of the scheduled hide; -1: none
  bool alertHiding_ = false;
  float alertHideStart_ = 0;
  bool isOpen_ = false;
  Host::World* listeningTo_ = nullptr;
};

template <class U>
void DialogueControlsUI::DescribeControls(Host::ComponentSchema<U>& s) {
  // A member of this base as a member of U, which is how U's schema takes it.
  const auto own = [](auto DialogueControlsUI::*member) {
    using M = std::remove_reference_t<decltype(std::declval<DialogueControlsUI&>().*member)>;
    return static_cast<M U::*>(member);
  };
  s.Field("uiRoot", own(&DialogueControlsUI::uiRoot))
      .Field("responseMenu", own(&DialogueControlsUI::responseMenu))
      .Field("qteIndicators", own(&DialogueControlsUI::qteIndicators))
      .Field("alertLine", own(&DialogueControlsUI::alertLine))
      .Field("queueAlerts", own(&DialogueControlsUI::queueAlerts))
      .Field("waitForAlertHideAnimation", own(&DialogueControlsUI::waitForAlertHideAnimation))
      .Field("alertHideDuration", own(&DialogueControlsUI::alertHideDuration))
      .Field("autoFocus", own(&DialogueControlsUI::autoFocus))
      .Field("allowStealFocus", own(&DialogueControlsUI::allowStealFocus))
      .Field("autoFocusCheckFrequency", own(&DialogueControlsUI::autoFocusCheckFrequency))
      .Field("findActorOverrides", own(&DialogueControlsUI::findActorOverrides))
      .Field("addEventSystemIfNeeded", own(&DialogueControlsUI::addEventSystemIfNeeded));
}

}  // namespace Velmora::Dialogue
