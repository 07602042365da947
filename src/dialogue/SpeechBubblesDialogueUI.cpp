/*
 * Turns dialogue lines and answer lists into open requests for a speech bubble, addressed by the
 * speaker's database name. ShowSubtitle sends a plain line; ShowResponses sends the same kind of
 * message with the answer texts and an action that leads back to OnResponseSelected. Both leave
 * the target empty, and both take the side from _bubbleDirection as it is at that moment, so a new
 * direction counts from the next opening. The text controls touched here directly are a speaker's
 * overrides, whose button also serves as the focus target.
 */
#include "dialogue/SpeechBubblesDialogueUI.h"

#include "dialogue/DialogueKeys.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "dialogue/SpeechBubbleOpenParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::SpeechBubblesDialogueUI)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

void SpeechBubblesDialogueUI::Describe(Host::ComponentSchema<SpeechBubblesDialogueUI>& s) {
  using U = SpeechBubblesDialogueUI;
  DescribeControls(s);
  s.Field("moreIcon", &U::moreIcon)
      .Field("stopIcon", &U::stopIcon)
      .Method("OnContinueButtonClicked", &U::OnContinueButtonClicked);
}

// Both icons start switched off; ShowSubtitle then decides for each line.
void SpeechBubblesDialogueUI::Awake() {
  DialogueControlsUI::Awake();
  ShowContinueIcon(ContinueIconType::None);
}

// A null line, a line without an entry, and a missing or empty field all give None without a log;
// only text that cannot be parsed is logged. The entry's links play no part, so the last line of a
// conversation gets no stop icon unless its field asks for one.
ContinueIconType SpeechBubblesDialogueUI::ContinueIconOf(const Host::Subtitle* line) {
  const Host::DialogueEntry* entry = line ? line->dialogueEntry : nullptr;
  const Host::DialogueField* field = entry ? entry->FindField(ContinueIconFieldName) : nullptr;
  if (!field || field->value.empty()) return ContinueIconType::None;
  if (const auto type = ContinueIconFromText(field->value)) return *type;
  Host::Log::ErrorFormat("Unknown speech bubble continue icon type: {0}, in dialogue entry #{1}.", field->value, entry->id);
  return ContinueIconType::None;
}

// At most one icon is on: each is compared with the same type, and None matches neither.
void SpeechBubblesDialogueUI::ShowContinueIcon(ContinueIconType type) {
  if (Host::GameObject* icon = moreIcon.Get()) icon->SetActive(type == ContinueIconType::More);
  if (Host::GameObject* icon = stopIcon.Get()) icon->SetActive(type == ContinueIconType::Stop);
}

void SpeechBubblesDialogueUI::Open() { DialogueControlsUI::Open(); }

// A null subtitle sends no bubble and sets no flag, but it still hides the answers, drops the
// override button and clears the icon.
void SpeechBubblesDialogueUI::ShowSubtitle(const Host::Subtitle* subtitle) {
  // Mended: the player's chosen answer was announced to a bubble of the actor "Player", whom no board
  // holds (an error line for every answer); the answer row has shown it, so only other actors speak.
  if (subtitle && subtitle->speakerInfo.id != -1 && subtitle->speakerInfo.IsNPC())
    Bus::Broadcast<UI::IOpenSpeechBubble, std::string, UI::SpeechBubbleOpenParameters>(
        subtitle->speakerInfo.nameInDatabase,
        UI::SpeechBubbleOpenParameters({}, subtitle->formattedText, _bubbleDirection, {}, {}));
  // The conditional picks which of the two flags to set; HideSubtitle clears the flag by the same
  // test.
  if (subtitle) (subtitle->speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = true;
  // The runtime's own line controls are the speaker's override line, when it has one.
  shownContinueButton_ = {};
  // Without overrides the handle stays empty, so SubtitleFocusTarget returns null and a button
  // from an earlier speaker cannot take the focus.
  if (DialogueActorOverrides* overrides = subtitle ? FindOverrides(subtitle->speakerInfo) : nullptr) {
    if (Host::Text* line = overrides->subtitleLine.Get()) line->text = subtitle->formattedText;
    shownContinueButton_ = overrides->continueButton;
  }
  HideResponses();
  if (autoFocus) {
    ClearSelection();
    // A missing subtitle is focused as if an NPC were speaking.
    FocusSubtitle(!subtitle || subtitle->speakerInfo.IsNPC());
  }
  ShowContinueIcon(ContinueIconOf(subtitle));
}

Host::GameObject* SpeechBubblesDialogueUI::SubtitleFocusTarget(bool) const {
  const Host::UIButton* button = shownContinueButton_.Get();
  return button ? button->gameObject() : nullptr;
}

// The bubble stays where it is; the next line opens it again.
void SpeechBubblesDialogueUI::HideSubtitle(const Host::Subtitle& subtitle) {
  (subtitle.speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = false;
}

void SpeechBubblesDialogueUI::ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses,
                                            float timeout) {
  DialogueControlsUI::ShowResponses(subtitle, responses, timeout);
  ShowContinueIcon(ContinueIconType::None);
  // The base class has already been given the answers by now, so a speaker with id -1 loses only
  // the bubble.
  if (subtitle.speakerInfo.id == -1) return;
  std::vector<std::string> answers;
  // Disabled answers are kept in the list too: leaving one out would shift those after it, and the
  // index handed back would name the wrong response.
  for (const Host::Response& response : responses) answers.push_back(response.formattedText);
  // Through a handle: the bubble keeps the action until its next opening, which may outlive this UI.
  Host::Delegate<void(int)> choose(
      [ui = Host::Handle<SpeechBubblesDialogueUI>(this)](int index) {
        if (SpeechBubblesDialogueUI* self = ui.Get()) self->OnResponseSelected(index);
      },
      this);
  Bus::Broadcast<UI::IOpenSpeechBubble, std::string, UI::SpeechBubbleOpenParameters>(
      subtitle.speakerInfo.nameInDatabase,
      UI::SpeechBubbleOpenParameters({}, subtitle.formattedText, _bubbleDirection, std::move(answers), std::move(choose)));
}

// The press is announced before OnContinue is called. There is no typing to finish first, so a
// single press is enough to move on.
void SpeechBubblesDialogueUI::OnContinueButtonClicked() {
  Host::SoundGroups::Play("Woodblock", 1);
  Bus::Broadcast<IContinueButtonClicked>();
  OnContinue();
}

void SpeechBubblesDialogueUI::Update() { UpdateControls(); }

}  // namespace Velmora::Dialogue
