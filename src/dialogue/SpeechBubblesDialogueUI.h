// The dialogue UI of characters standing on the puzzle board: every line with a known speaker is
// announced as Broadcast<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters> with the
// speaker's database name, and the puzzle speech bubble opens beside the puzzle actor of that name,
// on the side last set (ISetSpeechBubbleDirection through the dialogue bridge, or SetBubbleDirection).
//
// The continue icon comes from the line's "ContinueIcon" field alone (no field or "": none). The
// bubble's continue button calls OnContinueButtonClicked: "Woodblock", Broadcast<IContinueButtonClicked>,
// and the conversation moves on at once. No slide, no tap anywhere, no nameplates, no typing.
//
// Answers open the bubble again on the line being answered, with one answer button each (up to the
// bubble's four); the bubble's answer button hands its index to OnResponseSelected. The response
// menu, alerts, focus and override controls are those of DialogueControlsUI, as on the standard
// panel; the bundled stage gives this UI no menu of its own, so the bubble is where answers show.
#pragma once

#include <string>
#include <vector>

#include "dialogue/ContinueIconType.h"
#include "dialogue/DialogueControlsUI.h"
#include "dialogue/SpeechBubbleDirection.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class SpeechBubblesDialogueUI : public DialogueControlsUI {
 public:
  static constexpr const char* ContinueIconFieldName = "ContinueIcon";

  Host::Handle<Host::GameObject> moreIcon;
  Host::Handle<Host::GameObject> stopIcon;

  static void Describe(Host::ComponentSchema<SpeechBubblesDialogueUI>& s);

  SpeechBubbleDirection BubbleDirection() const { return _bubbleDirection; }
  // The continue icon a line gets from its "ContinueIcon" field; an unknown value logs and gives None.
  static ContinueIconType ContinueIconOf(const Host::Subtitle* line);

  void SetBubbleDirection(SpeechBubbleDirection direction) { _bubbleDirection = direction; }

  // The runtime's slots.
  void Open() override;
  void ShowSubtitle(const Host::Subtitle* subtitle) override;
  void HideSubtitle(const Host::Subtitle& subtitle) override;
  void ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses, float timeout) override;

  // Bound to the bubble's continue button in scene data.
  void OnContinueButtonClicked();

  void Awake() override;
  void Update() override;

 protected:
  Host::GameObject* SubtitleFocusTarget(bool npc) const override;

 private:
  void ShowContinueIcon(ContinueIconType type);

  SpeechBubbleDirection _bubbleDirection = SpeechBubbleDirection::Right;
  Host::Handle<Host::UIButton> shownContinueButton_;  // a speaker's override button, for focus
};

}  // namespace Velmora::Dialogue
