// The comic-style bubble a puzzle actor speaks in: a text, or a row of answer buttons, beside the
// anchor object, on the right or mirrored to the left, kept over that world point by the overlay
// controller on the same object.
//
// Opening parks the bubble off screen (world (200, 200, 0)), fills it, waits one frame for the
// layout, then places it: 0.2 units to the side and 0.7 of the anchor renderer's height above that
// renderer's position (the anchor's own position when it has no renderer). A Left bubble has scale
// (-1, 1, 1) on itself, its text and its answer row, so it is mirrored while text and buttons read
// normally.
//
// Bus, from Awake until OnDestroy: the listeners of Broadcast<IOpenSpeechBubble,
// SpeechBubbleOpenParameters>, Broadcast<IUpdateSpeechBubbleContent, std::string>, and, to park it,
// Broadcast<ICloseSpeechBubble> and Broadcast<IDialogueEnded, std::string>.
//
// Scene fields: "optionButtonParent", "optionButtons" (each with a child Text), "continueButton",
// "sizeFitter". The answer buttons call SelectOption with their index; the continue button calls
// the speech-bubble dialogue UI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/SpeechBubbleOpenParameters.h"
#include "host/core/Delegate.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/routines/RoutineRunner.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {
class OverlayController;
class LayoutGroupSizeFitter;
}  // namespace Velmora

namespace Velmora::UI {

class PuzzleSpeechBubble : public Host::Component {
 public:
  static constexpr Host::Vector3 ParkedPosition{200, 200, 0};
  static constexpr float SideOffset = 0.2f;
  static constexpr float HeightFraction = 0.7f;

  Host::Handle<Host::GameObject> optionButtonParent;
  std::vector<Host::Handle<Host::UIButton>> optionButtons;
  Host::Handle<Host::UIButton> continueButton;
  Host::Handle<LayoutGroupSizeFitter> sizeFitter;

  static void Describe(Host::ComponentSchema<PuzzleSpeechBubble>& s);

  Host::Text* TextLabel() const { return _text.Get(); }
  // The world point the bubble is kept over; ParkedPosition while parked.
  Host::Vector3 TargetPosition() const;
  bool HasAnswerAction() const { return static_cast<bool>(_callBack); }

  void OpenSpeechBubble(SpeechBubbleOpenParameters parameters);
  void UpdateContent(std::string content);
  // Parks the bubble off screen, also cancelling an opening still waiting for its frame.
  void CloseSpeechBubble();
  void SelectOption(int selectedOption);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Host::Routine SetupSpeechBubble(SpeechBubbleOpenParameters parameters);
  void Park();
  void FitSize();
  void SelectOptionFromScene(float selectedOption) { SelectOption(static_cast<int>(selectedOption)); }
  void OnDialogueEnded(std::string title);

  Host::Handle<OverlayController> _overlayController;
  Host::Handle<Host::Text> _text;
  Host::Delegate<void(int)> _callBack;
  Host::RoutineHandle setupRoutine_;
  std::uint64_t openings_ = 0;
  bool registered_ = false;
};

}  // namespace Velmora::UI
