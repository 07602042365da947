/*
 * Runs the answers, alerts and focus of a dialogue UI on top of Host::DialogueUI. Answers appear
 * on one menu at a time, remembered in shownMenu_ so that hiding and refocusing reach the menu
 * really used, be it the default or a character's own. Alerts move by polled time from shown to
 * fading to hidden, after which the next queued one follows. A derived UI has to keep calling
 * UpdateControls, or alerts do not time out and lost focus is not restored.
 */
#include "dialogue/DialogueControlsUI.h"

#include <memory>

#include "dialogue/PuzzleActor.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/EventSystem.h"
#include "host/loop/Time.h"

namespace Velmora::Dialogue {

namespace {

// Starts at the object itself, so a group counts as being under itself; a null object or group
// gives false.
bool IsUnder(const Host::GameObject* object, const Host::GameObject* group) {
  for (const Host::Transform* t = object ? &object->transform() : nullptr; t && group; t = t->parent())
    if (t->gameObject() == group) return true;
  return false;
}

}  // namespace

void DialogueControlsUI::Awake() {
  EnsureEventSystem();
  qteControls = QTEControls(qteIndicators);
  // ShowResponses falls back to this copy, so changing responseMenu after Awake does not change
  // the default menu.
  originalResponseMenu = responseMenu;
  if (ResponseMenuControls* menu = responseMenu.Get(); menu && !menu->buttonTemplate.Get())
    Host::Log::WarningFormat("{0} {1}: the response menu has no button template.", name(), gameObject()->name);
  if (Host::Text* alert = alertLine.Get()) alert->gameObject()->SetActive(false);
}

void DialogueControlsUI::OnEnable() {
  // A repeated enable must not add the listener twice. The world is remembered so that OnDisable
  // removes the listener from the one it was added to, whichever is current by then.
  if (listeningTo_) return;
  listeningTo_ = Host::World::TryCurrent();
  if (listeningTo_) listeningTo_->sceneLoaded.AddListener({this, &DialogueControlsUI::OnSceneLoaded});
}

void DialogueControlsUI::OnDisable() {
  if (listeningTo_) listeningTo_->sceneLoaded.RemoveListener({this, &DialogueControlsUI::OnSceneLoaded});
  listeningTo_ = nullptr;
}

void DialogueControlsUI::OnSceneLoaded(Host::Scene, Host::LoadSceneMode) { EnsureEventSystem(); }

void DialogueControlsUI::EnsureEventSystem() {
  if (!addEventSystemIfNeeded || Host::EventSystem::current()) return;
  if (Host::World* world = Host::World::TryCurrent()) world->CreateObject("EventSystem")->AddComponent<Host::EventSystem>();
}

void DialogueControlsUI::Open() {
  // Failed lookups are cached as well, so overrides added to a character after its first lookup
  // are found only once this has run.
  overrideCache.clear();
  isOpen_ = true;
  Host::DialogueUI::Open();
}

void DialogueControlsUI::Close() {
  isOpen_ = false;
  Host::DialogueUI::Close();
}

// --- Per-character override controls ---

Host::Transform* DialogueControlsUI::ObjectOf(const Host::CharacterInfo& character) const {
  if (character.id == -1) return nullptr;
  if (const Host::DialogueManager* runtime = Host::DialogueManager::Current()) {
    const Host::ConversationState* state = runtime->CurrentConversationState();
    if (const Host::Conversation* conversation = state ? state->conversation : nullptr) {
      // The conversation's participants come before puzzle actors. If the runtime has no object
      // for a matching participant, the search goes on by name below, where the first actor with
      // that name wins.
      if (conversation->actor == character.id && runtime->CurrentActor()) return runtime->CurrentActor();
      if (conversation->conversant == character.id && runtime->CurrentConversant()) return runtime->CurrentConversant();
    }
  }
  for (PuzzleActor* actor : InstancesTracker<PuzzleActor>::Instances())
    if (actor->actorName == character.nameInDatabase) return &actor->transform();
  return nullptr;
}

DialogueActorOverrides* DialogueControlsUI::FindOverrides(const Host::CharacterInfo& character) {
  if (!findActorOverrides) return nullptr;
  Host::Transform* object = ObjectOf(character);
  if (!object) return nullptr;
  // A stored empty handle is an answer too: a character without overrides is not searched again.
  for (const auto& [transform, overrides] : overrideCache)
    if (transform.Get() == object) return overrides.Get();
  auto* found = object->gameObject()->GetComponentInChildren<DialogueActorOverrides>(true);
  // An aliasing handle: it reads empty once the character's object is gone.
  Host::Handle<Host::Transform> key(std::shared_ptr<Host::Transform>(object->gameObject()->shared_from_this(), object));
  overrideCache.emplace_back(std::move(key), Host::Handle<DialogueActorOverrides>(found));
  return found;
}

// --- Responses ---

void DialogueControlsUI::ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses,
                                       float timeout) {
  isShowingResponses = true;
  ResponseMenuControls* menu = originalResponseMenu.Get();
  // The reminder is chosen separately from the menu: the listener's overrides can supply the menu,
  // but only the speaker's can replace the reminder.
  Host::Text* reminder = menu ? menu->subtitleReminder.Get() : nullptr;
  if (findActorOverrides) {
    DialogueActorOverrides* speaker = FindOverrides(subtitle.speakerInfo);
    DialogueActorOverrides* listener = FindOverrides(subtitle.listenerInfo);
    if (speaker && speaker->HasResponseMenuPanel()) menu = speaker->responseMenu.Get();
    else if (listener && listener->HasResponseMenuPanel()) menu = listener->responseMenu.Get();
    if (speaker && speaker->subtitleReminder.Get()) reminder = speaker->subtitleReminder.Get();
  }
  // The previous answers may be on another character's menu; it is hidden now because shownMenu_
  // is about to forget it.
  if (ResponseMenuControls* shown = shownMenu_.Get(); shown && shown != menu) shown->Hide();
  shownMenu_ = Host::Handle<ResponseMenuControls>(menu);
  if (menu) menu->Show(subtitle, reminder, responses, timeout, {static_cast<Host::DialogueUI*>(this), &Host::DialogueUI::OnResponseSelected});
  if (autoFocus) {
    // With nothing selected, the new menu gets focus even when allowStealFocus is off.
    // lastSelection is untouched, so Focus can still return to a button used earlier in this menu.
    ClearSelection();
    if (menu) Focus(menu->FirstSelectable(), menu->gameObject(), true);
  }
}

void DialogueControlsUI::HideResponses() {
  isShowingResponses = false;
  if (ResponseMenuControls* menu = shownMenu_.Get()) menu->Hide();
  shownMenu_ = {};
}

// --- Alerts ---

bool DialogueControlsUI::IsAlertVisible() const {
  // A fading alert does not count as visible, so a queued one may cut the fade short unless
  // waitForAlertHideAnimation is on.
  const Host::Text* alert = alertLine.Get();
  return alert && alert->gameObject()->activeSelf() && !alertHiding_;
}

void DialogueControlsUI::ShowAlert(const std::string& message, float duration) {
  if (!queueAlerts) {
    ShowAlertNow({message, duration});
    return;
  }
  // Even an alert that can show at once goes through the queue, so it cannot overtake earlier
  // ones.
  alertQueue.push_back({message, duration});
  if (!IsAlertVisible() && !(waitForAlertHideAnimation && alertHiding_)) ShowNextQueuedAlert();
}

void DialogueControlsUI::ShowNextQueuedAlert() {
  if (alertQueue.empty()) return;
  // Copied, because pop_front destroys the element a reference would point to.
  const QueuedAlert next = alertQueue.front();
  alertQueue.pop_front();
  ShowAlertNow(next);
}

void DialogueControlsUI::ShowAlertNow(const QueuedAlert& alert) {
  alertHiding_ = false;
  if (Host::Text* line = alertLine.Get()) {
    line->text = alert.message;
    // An earlier fade may have left the line transparent.
    line->color.a = 1;
    line->gameObject()->SetActive(true);
    if (autoFocus) Focus(line->gameObject());
  }
  alertHideAt_ = Host::Time::time() + alert.duration;
}

void DialogueControlsUI::HideAlert() {
  // Cleared before the early return, so UpdateAlert does not call this again on every update.
  alertHideAt_ = -1;
  Host::Text* line = alertLine.Get();
  // Returning during a fade keeps its start time; otherwise repeated calls would keep restarting
  // it.
  if (!line || !line->gameObject()->activeSelf() || alertHiding_) return;
  if (alertHideDuration > 0) {
    alertHiding_ = true;
    alertHideStart_ = Host::Time::time();
  } else {
    line->gameObject()->SetActive(false);
  }
}

void DialogueControlsUI::UpdateAlert() {
  if (alertHideAt_ >= 0 && Host::Time::time() >= alertHideAt_) HideAlert();
  if (alertHiding_) {
    // HideAlert starts a fade only for a duration above 0. With a start at 10 and a duration of
    // 0.5, time 10.2 gives 0.4 and an alpha of 0.6; from 10.5 on the line is switched off.
    const float faded = (Host::Time::time() - alertHideStart_) / alertHideDuration;
    Host::Text* line = alertLine.Get();
    if (line) line->color.a = faded < 1 ? 1 - faded : 0;
    if (faded >= 1 || !line) {
      alertHiding_ = false;
      if (line) line->gameObject()->SetActive(false);
    }
  }
  // Comes after the fade step, so the next alert can appear in the same update that ends the fade.
  if (!alertQueue.empty() && !IsAlertVisible() && !(waitForAlertHideAnimation && alertHiding_)) ShowNextQueuedAlert();
}

// The runtime's continue on an alert dismisses it. Only cancelling the scheduled hide, with nothing
// to hide it later, would leave the alert up for good.
void DialogueControlsUI::OnContinue() {
  alertHideAt_ = -1;
  if (IsAlertVisible()) HideAlert();
  Host::DialogueUI::OnContinue();
}

// --- Focus ---

Host::GameObject* DialogueControlsUI::SubtitleFocusTarget(bool) const { return nullptr; }

void DialogueControlsUI::ClearSelection() {
  if (Host::EventSystem* events = Host::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void DialogueControlsUI::Focus(Host::GameObject* target, Host::GameObject* group, bool keepLast) {
  Host::EventSystem* events = Host::EventSystem::current();
  if (!events) return;
  Host::GameObject* selected = events->currentSelectedGameObject();
  if (group && IsUnder(selected, group) && selected->activeInHierarchy()) return;  // already there
  // An active selection outside the group blocks focusing; an inactive one does not, since it can
  // no longer be used.
  if (selected && selected->activeInHierarchy() && !allowStealFocus) return;
  Host::GameObject* last = lastSelection.Get();
  // The last selection replaces the target only while it is active and still in this group, so a
  // button of a hidden menu is not selected again.
  if (keepLast && group && last && last->activeInHierarchy() && IsUnder(last, group)) target = last;
  if (target) events->SetSelectedGameObject(target);
}

void DialogueControlsUI::FocusSubtitle(bool npc) {
  // The target is also its own group, so nothing changes while it or one of its children is
  // selected.
  Host::GameObject* target = SubtitleFocusTarget(npc);
  Focus(target, target);
}

void DialogueControlsUI::UpdateFocus() {
  if (!autoFocus || !isOpen_) return;
  // Recorded on every update, before the frequency check, so the last selection stays current even
  // when periodic refocusing is off.
  if (const Host::EventSystem* events = Host::EventSystem::current())
    if (Host::GameObject* selected = events->currentSelectedGameObject()) lastSelection = Host::Handle<Host::GameObject>(selected);
  // A frequency of 0.001 or less turns the periodic check off.
  if (autoFocusCheckFrequency <= 0.001f || Host::Time::realtimeSinceStartup() < nextAutoFocusCheckTime) return;
  nextAutoFocusCheckTime = Host::Time::realtimeSinceStartup() + autoFocusCheckFrequency;
  if (isShowingResponses) {
    if (ResponseMenuControls* menu = shownMenu_.Get()) Focus(menu->FirstSelectable(), menu->gameObject(), true);
  } else if (isShowingPcSubtitle) {
    FocusSubtitle(false);
  } else if (isShowingNpcSubtitle) {
    FocusSubtitle(true);
  }
}

void DialogueControlsUI::UpdateControls() {
  // An alert shown here may take the focus, and UpdateFocus then already sees that selection.
  UpdateAlert();
  UpdateFocus();
}

}  // namespace Velmora::Dialogue
