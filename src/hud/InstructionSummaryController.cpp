/*
 * Runs the instruction summary panel and the button that goes with it, driven by bus commands and
 * broadcasts between wake and destruction. Showing the panel builds the current puzzle's summary
 * once and joins the back-key handling; closing leaves that handling and hides the panel but keeps
 * the content for the next opening. A completed soft transition empties the content, so the next
 * opening builds again. Separately, pausing the engine hides the button, and resuming restores it
 * if it was visible.
 */
#include "hud/InstructionSummaryController.h"

#include "effects/EffectsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "hud/HudQueries.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::TolvennsPuzzle::Puzzle {

using Bus = GrandCentralDispatch;
using Engine = ::Velmora::Puzzle::PuzzleEngine;

void InstructionSummaryController::Describe(Host::ComponentSchema<InstructionSummaryController>& s) {
  s.Field("holder", &InstructionSummaryController::holder)
      .Field("element", &InstructionSummaryController::element)
      .Field("buttonElement", &InstructionSummaryController::buttonElement);
  s.Method("ShowInstructionSummary", &InstructionSummaryController::ShowInstructionSummary)
      .Method("CloseInstructionSummary", &InstructionSummaryController::CloseInstructionSummary);
}

void InstructionSummaryController::Awake() {
  Bus::RegisterCommand<UI::IDisplayPuzzleInstructionSummary>({this, &InstructionSummaryController::ShowInstructionSummary});
  Bus::RegisterCommand<UI::IShowInstructionsButton, bool>({this, &InstructionSummaryController::ShowInstructionsButton});
  Bus::RegisterRequest<InstructionSummaryController>({this, &InstructionSummaryController::Self});
  Bus::RegisterBroadcastListener<::Velmora::Puzzle::ICompletedSoftTransition>({this, &InstructionSummaryController::OnSoftTransition});
  Bus::RegisterBroadcastListener<Engine, GameState>({this, &InstructionSummaryController::OnPuzzleEngineState});
  registered_ = true;
}

void InstructionSummaryController::OnDestroy() {
  // Mended: a panel destroyed while open (the puzzle scene unloads) used to stay in the back-key
  // manager's list, and the next back key called into a destroyed component.
  DeregisterBackHandler();
  // Commands and the request are removed without naming a handler, so an instance that never
  // registered must not get past this flag.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<UI::IDisplayPuzzleInstructionSummary>();
  Bus::DeregisterCommand<UI::IShowInstructionsButton, bool>();
  Bus::DeregisterRequest<InstructionSummaryController>();
  Bus::DeregisterBroadcastListener<::Velmora::Puzzle::ICompletedSoftTransition>({this, &InstructionSummaryController::OnSoftTransition});
  Bus::DeregisterBroadcastListener<Engine, GameState>({this, &InstructionSummaryController::OnPuzzleEngineState});
}

// Openness is read from the panel itself, not from a flag, so it is false when no panel is
// assigned.
bool InstructionSummaryController::IsOpen() const {
  Host::AnimatedElement* panel = element.Get();
  return panel && panel->IsVisible();
}

void InstructionSummaryController::RegisterBackHandler() {
  // Showing an open panel again does not register twice. If nobody takes the command yet, the flag
  // stays false and the next showing tries again.
  if (backHandlerRegistered_ || !Bus::IsCommandRegistered<IRegisterBackHandler, IBackButtonHandler*>()) return;
  Bus::Command<IRegisterBackHandler, IBackButtonHandler*>(this);
  backHandlerRegistered_ = true;
}

void InstructionSummaryController::DeregisterBackHandler() {
  if (!backHandlerRegistered_) return;
  // Cleared even when the command is gone, so a later showing can register afresh.
  backHandlerRegistered_ = false;
  if (Bus::IsCommandRegistered<IDeregisterBackHandler, IBackButtonHandler*>())
    Bus::Command<IDeregisterBackHandler, IBackButtonHandler*>(this);
}

void InstructionSummaryController::ShowInstructionSummary() {
  if (Host::AnimatedElement* panel = element.Get()) panel->ShowInstantly();
  Host::ScrollRect* view = holder.Get();
  // Content is built on the first showing only; later ones reuse it until a soft transition resets
  // the flag.
  if (!_instantiated && view) {
    const ::Velmora::Puzzle::PuzzleStoryElement* puzzle = UI::Hud::CurrentPuzzle();
    // Mended: a puzzle without a summary (or outside a puzzle) opens an empty panel instead of
    // instantiating nothing into the view.
    if (puzzle && !puzzle->instructionSummary.empty()) {
      if (Host::GameObject* summary = Host::InstantiateTemplate(puzzle->instructionSummary, &view->transform())) {
        // The scroll view needs this to know what to scroll, and OnSoftTransition finds the
        // summary's children through it.
        view->content = Host::Handle<Host::RectTransform>(summary->GetComponent<Host::RectTransform>());
        // Set only on success, so a failed build is tried again at the next showing.
        _instantiated = true;
      }
    }
  }
  RegisterBackHandler();
}

void InstructionSummaryController::CloseInstructionSummary() {
  DeregisterBackHandler();
  if (Host::AnimatedElement* panel = element.Get()) panel->HideInstantly();
}

void InstructionSummaryController::ShowInstructionsButton(bool show) {
  Host::AnimatedElement* button = buttonElement.Get();
  if (!button) return;
  if (show)
    button->Show();
  else
    button->Hide();
}

void InstructionSummaryController::OnSoftTransition() {
  if (Host::ScrollRect* view = holder.Get())
    if (Host::RectTransform* content = view->content.Get()) {
      // Children are gathered first because destroying them may change the list being walked.
      std::vector<Host::GameObject*> children;
      for (Host::Transform* child : content->transform().children()) children.push_back(child->gameObject());
      for (Host::GameObject* child : children) content->gameObject()->world().Destroy(child);
    }
  // Reset even when there was no content, so the next showing uses whichever puzzle is current by
  // then.
  _instantiated = false;
}

// Only the first trigger counts. A second hide would find the button already hidden, record it as
// not visible and so lose the restore.
void InstructionSummaryController::StoreStateAndHide(UI::IHideableElement* trigger) {
  if (_instructionsButtonHiddenBy) return;
  _instructionsButtonHiddenBy = trigger;
  Host::AnimatedElement* button = buttonElement.Get();
  // A button that was hidden beforehand stays hidden after the restore.
  _enableButtonOnRestore = button && button->IsVisible();
  if (_enableButtonOnRestore) button->Hide();
}

void InstructionSummaryController::RestoreStateAndShow(UI::IHideableElement* trigger) {
  // Only the trigger that hid the button may restore it, so a Resume with no Pause before it does
  // nothing.
  if (!_instructionsButtonHiddenBy || _instructionsButtonHiddenBy != trigger) return;
  if (_enableButtonOnRestore)
    if (Host::AnimatedElement* button = buttonElement.Get()) button->Show();
  _instructionsButtonHiddenBy = nullptr;
}

// Both calls pass this component as trigger, which is what lets a Resume match its Pause. Other
// states leave the button as it is.
void InstructionSummaryController::OnPuzzleEngineState(GameState state) {
  if (state == GameState::Pause) StoreStateAndHide(this);
  if (state == GameState::Resume) RestoreStateAndShow(this);
}

}  // namespace Velmora::TolvennsPuzzle::Puzzle

HOST_REGISTER_COMPONENT(Velmora::TolvennsPuzzle::Puzzle::InstructionSummaryController)
