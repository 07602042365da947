// The dialogue UI of characters standing on the puzzle board: every line with a known speaker is
// announced as Broadcast<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters> with the
// speaker's database name, and the puzzle speech bubble opens beside the puzzle actor of that name,
// on the side last set (ISetSpeechBubbleDirection through the dialogue bridge, or SetBubbleDirection).
//
// The continue icon comes from the line's "ContinueIcon" field alone (no field or "": none). The
// bubble's continue button calls OnContinueButtonClicked: "Woodblock", Broadcast<IContinueButtonClicked>,
// and the conversation moves on at once. No slide, no tap anywhere, no nameplates, no typing.
//
// While enabled it makes sure a UI event system exists after every scene load (addEventSystemIfNeeded).
// Responses and alerts are kept to what the game uses, as on the standard panel.
#pragma once

#include <string>
#include <vector>

#include "dialogue/ContinueIconType.h"
#include "dialogue/SpeechBubbleDirection.h"
#include "host/dialogue/DialogueUI.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Text.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class SpeechBubblesDialogueUI : public Host::DialogueUI {
 public:
  static constexpr const char* ContinueIconFieldName = "ContinueIcon";

  Host::Handle<Host::GameObject> uiRoot;
  Host::Handle<Host::Text> alertLine;
  bool addEventSystemIfNeeded = true;
  Host::Handle<Host::GameObject> moreIcon;
  Host::Handle<Host::GameObject> stopIcon;

  static void Describe(Host::ComponentSchema<SpeechBubblesDialogueUI>& s);

  SpeechBubbleDirection BubbleDirection() const { return _bubbleDirection; }
  bool IsShowingNpcSubtitle() const { return isShowingNpcSubtitle; }
  bool IsShowingResponses() const { return isShowingResponses; }
  // The continue icon a line gets from its "ContinueIcon" field; an unknown value logs and gives None.
  static ContinueIconType ContinueIconOf(const Host::Subtitle* line);

  void SetBubbleDirection(SpeechBubbleDirection direction) { _bubbleDirection = direction; }

  // The runtime's slots.
  void Open() override;
  void ShowSubtitle(const Host::Subtitle* subtitle) override;
  void HideSubtitle(const Host::Subtitle& subtitle) override;
  void ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses, float timeout) override;
  void HideResponses() override;
  void ShowAlert(const std::string& message, float duration) override;
  void HideAlert() override;
  void OnContinue() override;

  // Bound to the bubble's continue button in scene data.
  void OnContinueButtonClicked();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowContinueIcon(ContinueIconType type);
  void OnSceneLoaded(Host::Scene scene, Host::LoadSceneMode mode);
  void EnsureEventSystem();

  SpeechBubbleDirection _bubbleDirection = SpeechBubbleDirection::Right;
  bool isShowingNpcSubtitle = false, isShowingPcSubtitle = false, isShowingResponses = false;
  float alertHideAt_ = -1;  // game time at which the alert hides; -1: none scheduled
  Host::World* listeningTo_ = nullptr;
};

}  // namespace Velmora::Dialogue
