/*
 * Shows dialogue lines and questions in a bubble that stays off screen until its content is laid
 * out. An open message starts a coroutine that fills the text and buttons, yields one frame, then
 * fits, mirrors and places the bubble; a close or dialogue-ended message stops that coroutine and
 * parks the bubble. Placement goes through the overlay controller found in Awake, which is handed
 * world points to keep the bubble over. The answer callback stored by an opening is used up by
 * SelectOption, and a counter of openings tells it whether that callback opened another line.
 */
#include "hud/PuzzleSpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "dialogue/DialogueKeys.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "effects/LayoutGroupSizeFitter.h"
#include "effects/OverlayController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/Transform.h"
#include "host/render/Renderer.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleSpeechBubble)

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

namespace {

// The height of a renderer's world bounds; only sprites have a size of their own here.
float WorldHeight(const Host::Renderer& renderer) {
  // A renderer that is not a sprite counts as height 0, so the bubble then sits level with its
  // position instead of above it.
  const auto* sprite = dynamic_cast<const Host::Sprite*>(&renderer);
  if (!sprite) return 0;
  // The lossy scale includes the parents' scale, and fabs keeps a vertically flipped sprite from
  // giving a negative height: size 2 at scale -1.5 gives 3.
  return sprite->WorldSize().y * std::fabs(sprite->transform().lossyScale().y);
}

void SetScale(Host::Transform* transform, Host::Vector3 scale) {
  if (transform) transform->localScale = scale;
}

}  // namespace

void PuzzleSpeechBubble::Describe(Host::ComponentSchema<PuzzleSpeechBubble>& s) {
  using B = PuzzleSpeechBubble;
  s.Field("optionButtonParent", &B::optionButtonParent)
      .Field("optionButtons", &B::optionButtons)
      .Field("continueButton", &B::continueButton)
      .Field("sizeFitter", &B::sizeFitter)
      .Method("SelectOption", &B::SelectOptionFromScene);
}

void PuzzleSpeechBubble::Awake() {
  _overlayController = Host::Handle<OverlayController>(GetComponent<OverlayController>());
  _text = Host::Handle<Host::Text>(GetComponentInChildren<Host::Text>(true));
  registered_ = true;
  Bus::RegisterBroadcastListener<IOpenSpeechBubble, SpeechBubbleOpenParameters>({this, &PuzzleSpeechBubble::OpenSpeechBubble});
  Bus::RegisterBroadcastListener<IUpdateSpeechBubbleContent, std::string>({this, &PuzzleSpeechBubble::UpdateContent});
  Bus::RegisterBroadcastListener<ICloseSpeechBubble>({this, &PuzzleSpeechBubble::CloseSpeechBubble});
  Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &PuzzleSpeechBubble::OnDialogueEnded});
}

// Off screen until the first line; the overlay controller on this object has woken by now.
void PuzzleSpeechBubble::Start() { Park(); }

void PuzzleSpeechBubble::OnDestroy() {
  // A component destroyed before it woke has no listeners to remove, and clearing the flag makes a
  // second call do nothing.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IOpenSpeechBubble, SpeechBubbleOpenParameters>({this, &PuzzleSpeechBubble::OpenSpeechBubble});
  Bus::DeregisterBroadcastListener<IUpdateSpeechBubbleContent, std::string>({this, &PuzzleSpeechBubble::UpdateContent});
  Bus::DeregisterBroadcastListener<ICloseSpeechBubble>({this, &PuzzleSpeechBubble::CloseSpeechBubble});
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &PuzzleSpeechBubble::OnDialogueEnded});
}

// Reads the point back from the overlay controller instead of keeping a second copy that could
// drift from it.
Host::Vector3 PuzzleSpeechBubble::TargetPosition() const {
  const OverlayController* overlay = _overlayController.Get();
  return overlay ? overlay->targetPos : ParkedPosition;
}

void PuzzleSpeechBubble::OpenSpeechBubble(SpeechBubbleOpenParameters parameters) {
  ++openings_;
  gameObject()->SetActive(true);
  // An earlier setup may still be waiting for its frame; left running, it would move the bubble to
  // the old target after the new content is in.
  StopCoroutine(setupRoutine_);
  setupRoutine_ = StartCoroutine(SetupSpeechBubble(std::move(parameters)));
}

// The parameters are taken by value because they are read again after the yield, when the caller's
// own object may be gone.
Host::Routine PuzzleSpeechBubble::SetupSpeechBubble(SpeechBubbleOpenParameters parameters) {
  Park();
  if (Host::Text* text = _text.Get()) text->text = parameters.content;
  const int answers = static_cast<int>(parameters.options.size());
  if (answers > 0) {
    if (answers > static_cast<int>(optionButtons.size()))
      Host::Log::WarningFormat("The speech bubble does not currently have enough buttons to display {0} options", answers);
    if (Host::UIButton* button = continueButton.Get()) button->SetEnabled(false);
    if (Host::GameObject* row = optionButtonParent.Get()) row->SetActive(true);
    for (int k = 0; k < static_cast<int>(optionButtons.size()); ++k) {
      Host::UIButton* button = optionButtons[k].Get();
      if (!button) continue;
      // The authored buttons are reused: with four buttons and two answers, 0 and 1 are shown and
      // labelled while 2 and 3 are hidden. Answers beyond the last button are not displayed.
      button->gameObject()->SetActive(k < answers);
      if (k < answers)
        if (auto* label = button->GetComponentInChildren<Host::Text>(true)) label->text = parameters.options[k];
    }
    _callBack = parameters.callBack;
  } else {
    if (Host::UIButton* button = continueButton.Get()) button->SetEnabled(true);
    if (Host::GameObject* row = optionButtonParent.Get()) row->SetActive(false);
    // Drops the callback of an earlier question, so SelectOption has nothing to call on a plain
    // line.
    _callBack = {};
  }

  co_yield Host::Wait::NextFrame();

  FitSize();
  const bool left = parameters.direction == SpeechBubbleDirection::Left;
  Host::Vector3 anchor = ParkedPosition;
  // The handle is resolved only now, since the target may have been destroyed during the frame's
  // wait.
  if (Host::GameObject* target = parameters.target.Get()) {
    anchor = target->transform().position();
    if (auto* renderer = target->GetComponentInChildren<Host::Renderer>()) {
      const float side = left ? -1.0f : 1.0f;
      // For a renderer at (3, 1, 0) with height 2, a bubble on the right is anchored at (3.2, 2.4,
      // 0) and one on the left at (2.8, 2.4, 0).
      anchor = renderer->transform().position() + Host::Vector3(SideOffset * side, HeightFraction * WorldHeight(*renderer), 0);
    }
  }
  // A target gone by now leaves the bubble parked.
  const Host::Vector3 scale = left ? Host::Vector3(-1, 1, 1) : Host::Vector3(1, 1, 1);
  SetScale(&transform(), scale);
  // Beside its speaker but whole inside the window, so a speaker near an edge can still be answered.
  if (parameters.target.Get())
    if (OverlayController* overlay = _overlayController.Get()) {
      overlay->keepInside = true;
      overlay->UpdateTarget(anchor);
    }
  SetScale(_text.Get() ? &_text->transform() : nullptr, scale);
  SetScale(optionButtonParent.Get() ? &optionButtonParent->transform() : nullptr, scale);
}

void PuzzleSpeechBubble::Park() {
  if (OverlayController* overlay = _overlayController.Get()) {
    // Must be off while parked, or the controller would hold the bubble inside the window instead
    // of letting it leave.
    overlay->keepInside = false;
    overlay->UpdateTarget(ParkedPosition);
  }
}

void PuzzleSpeechBubble::FitSize() {
  if (LayoutGroupSizeFitter* fitter = sizeFitter.Get()) fitter->FitSize();
}

void PuzzleSpeechBubble::CloseSpeechBubble() {
  // Stopped before parking, so that a waiting setup cannot bring the bubble back afterwards.
  StopCoroutine(setupRoutine_);
  setupRoutine_ = {};
  Park();
}

void PuzzleSpeechBubble::OnDialogueEnded(std::string) { CloseSpeechBubble(); }

void PuzzleSpeechBubble::UpdateContent(std::string content) {
  if (Host::Text* text = _text.Get()) text->text = std::move(content);
  // Refits at once, without the frame's wait of an opening; the bubble's target and its answer
  // buttons stay as they were.
  FitSize();
}

void PuzzleSpeechBubble::SelectOption(int selectedOption) {
  // Mended: the answer stayed set, so two taps on the answers before the row went gave two answers.
  // Taken before it runs: the action may open the next line, which sets a new one. An opening made by
  // the action keeps its own answer row: hiding it then would take away the next question's answers.
  const std::uint64_t openings = openings_;
  if (Host::Delegate<void(int)> callBack = std::exchange(_callBack, {})) callBack(selectedOption);
  // If the count was 4 when the answer was taken and the callback opened the next question, it is
  // now 5 and the row stays visible.
  if (openings != openings_) return;
  if (Host::GameObject* row = optionButtonParent.Get()) row->SetActive(false);
}

}  // namespace Velmora::UI
