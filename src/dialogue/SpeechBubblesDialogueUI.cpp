#include "dialogue/SpeechBubblesDialogueUI.h"

#include "dialogue/DialogueKeys.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "dialogue/SpeechBubbleOpenParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/input/EventSystem.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::SpeechBubblesDialogueUI)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

void SpeechBubblesDialogueUI::Describe(Host::ComponentSchema<SpeechBubblesDialogueUI>& s) {
  using U = SpeechBubblesDialogueUI;
  s.Field("uiRoot", &U::uiRoot)
      .Field("alertLine", &U::alertLine)
      .Field("addEventSystemIfNeeded", &U::addEventSystemIfNeeded)
      .Field("moreIcon", &U::moreIcon)
      .Field("stopIcon", &U::stopIcon)
      .Method("OnContinueButtonClicked", &U::OnContinueButtonClicked);
}

void SpeechBubblesDialogueUI::Awake() {
  EnsureEventSystem();
  ShowContinueIcon(ContinueIconType::None);
}

void SpeechBubblesDialogueUI::OnEnable() {
  if (listeningTo_) return;
  listeningTo_ = Host::World::TryCurrent();
  if (listeningTo_) listeningTo_->sceneLoaded.AddListener({this, &SpeechBubblesDialogueUI::OnSceneLoaded});
}

void SpeechBubblesDialogueUI::OnDisable() {
  if (listeningTo_) listeningTo_->sceneLoaded.RemoveListener({this, &SpeechBubblesDialogueUI::OnSceneLoaded});
  listeningTo_ = nullptr;
}

void SpeechBubblesDialogueUI::OnSceneLoaded(Host::Scene, Host::LoadSceneMode) { EnsureEventSystem(); }

void SpeechBubblesDialogueUI::EnsureEventSystem() {
  if (!addEventSystemIfNeeded || Host::EventSystem::current()) return;
  if (Host::World* world = Host::World::TryCurrent()) world->CreateObject("EventSystem")->AddComponent<Host::EventSystem>();
}

ContinueIconType SpeechBubblesDialogueUI::ContinueIconOf(const Host::Subtitle* line) {
  const Host::DialogueEntry* entry = line ? line->dialogueEntry : nullptr;
  const Host::DialogueField* field = entry ? entry->FindField(ContinueIconFieldName) : nullptr;
  if (!field || field->value.empty()) return ContinueIconType::None;
  if (const auto type = ContinueIconFromText(field->value)) return *type;
  Host::Log::ErrorFormat("Unknown speech bubble continue icon type: {0}, in dialogue entry #{1}.", field->value, entry->id);
  return ContinueIconType::None;
}

void SpeechBubblesDialogueUI::ShowContinueIcon(ContinueIconType type) {
  if (Host::GameObject* icon = moreIcon.Get()) icon->SetActive(type == ContinueIconType::More);
  if (Host::GameObject* icon = stopIcon.Get()) icon->SetActive(type == ContinueIconType::Stop);
}

void SpeechBubblesDialogueUI::Open() { Host::DialogueUI::Open(); }

void SpeechBubblesDialogueUI::ShowSubtitle(const Host::Subtitle* subtitle) {
  if (subtitle && subtitle->speakerInfo.id != -1)
    Bus::Broadcast<UI::IOpenSpeechBubble, std::string, UI::SpeechBubbleOpenParameters>(
        subtitle->speakerInfo.nameInDatabase,
        UI::SpeechBubbleOpenParameters({}, subtitle->formattedText, _bubbleDirection, {}, {}));
  if (subtitle) (subtitle->speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = true;
  HideResponses();
  ShowContinueIcon(ContinueIconOf(subtitle));
}

// The bubble stays where it is; the next line opens it again.
void SpeechBubblesDialogueUI::HideSubtitle(const Host::Subtitle& subtitle) {
  (subtitle.speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = false;
}

void SpeechBubblesDialogueUI::ShowResponses(const Host::Subtitle&, const std::vector<Host::Response>&, float) {
  isShowingResponses = true;
}

void SpeechBubblesDialogueUI::HideResponses() { isShowingResponses = false; }

void SpeechBubblesDialogueUI::ShowAlert(const std::string& message, float duration) {
  if (Host::Text* alert = alertLine.Get()) {
    alert->text = message;
    alert->gameObject()->SetActive(true);
  }
  alertHideAt_ = Host::Time::time() + duration;
}

void SpeechBubblesDialogueUI::HideAlert() {
  alertHideAt_ = -1;
  if (Host::Text* alert = alertLine.Get()) alert->gameObject()->SetActive(false);
}

void SpeechBubblesDialogueUI::OnContinueButtonClicked() {
  Host::SoundGroups::Play("Woodblock", 1);
  Bus::Broadcast<IContinueButtonClicked>();
  OnContinue();
}

void SpeechBubblesDialogueUI::OnContinue() {
  alertHideAt_ = -1;
  Host::DialogueUI::OnContinue();
}

void SpeechBubblesDialogueUI::Update() {
  if (alertHideAt_ >= 0 && Host::Time::time() >= alertHideAt_) HideAlert();
}

}  // namespace Velmora::Dialogue
