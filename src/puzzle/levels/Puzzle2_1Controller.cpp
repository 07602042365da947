// Puzzle 2-1's level script.
#include "puzzle/levels/Puzzle2_1Controller.h"

#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "effects/HighlightOutlineEffect.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "puzzle/levels/LevelStaging.h"
#include "sequencer/CustomActionPublishing.h"

namespace Velmora::Puzzle {

namespace Actions = Custom::DialogueSystem;
using Actions::CustomActionDataType;

namespace {
// Publishes seven named actions for the dialogue to call and switches the shelf, clues, dialogue
// display and hint conversation as the puzzle goes from set-up to working to solved. Names are
// tied to handlers by their position in this array when the component wakes, and the same array
// withdraws them on teardown, with published_ keeping the two in step. The handlers end either in
// a LevelStaging fade or in Outline, which skips an empty sprite.
const char* const ActionNames[] = {"fade-in-example-pallet",       "fade-out-example-pallet", "highlight-example-contraband",
                                   "unhighlight-example-contraband", "highlight-example-cage",  "unhighlight-example-cage",
                                   "highlight-example-gameboard"};
constexpr int OutlineColour = 0;
}  // namespace

void Puzzle2_1Controller::Describe(Host::ComponentSchema<Puzzle2_1Controller>& s) {
  // Only the seven public data members are listed; published_ is runtime state and stays out.
  s.Field("hintConversationName", &Puzzle2_1Controller::hintConversationName)
      .Field("corlinActor", &Puzzle2_1Controller::corlinActor)
      .Field("examplePiece", &Puzzle2_1Controller::examplePiece)
      .Field("exampleContraband", &Puzzle2_1Controller::exampleContraband)
      .Field("exampleCage", &Puzzle2_1Controller::exampleCage)
      .Field("exampleGameboard", &Puzzle2_1Controller::exampleGameboard)
      .Field("cameraSettings", &Puzzle2_1Controller::cameraSettings);
}

void Puzzle2_1Controller::InitializeOnAwake() {
  CustomPuzzleController::InitializeOnAwake();
  // The base call above runs on every wake, but the names are published once until Deinitialize
  // clears the flag.
  if (published_) return;
  published_ = true;
  Actions::PublishCustomAction(this, ActionNames[0], &Puzzle2_1Controller::FadeInExamplePallet);
  Actions::PublishCustomAction(this, ActionNames[1], &Puzzle2_1Controller::FadeOutExamplePallet);
  Actions::PublishCustomAction(this, ActionNames[2], &Puzzle2_1Controller::HighlightExampleContraband);
  Actions::PublishCustomAction(this, ActionNames[3], &Puzzle2_1Controller::UnhighlightExampleContraband);
  Actions::PublishCustomAction(this, ActionNames[4], &Puzzle2_1Controller::HighlightExampleCage);
  Actions::PublishCustomAction(this, ActionNames[5], &Puzzle2_1Controller::UnhighlightExampleCage);
  // The one action that takes a parameter: its Bool both sets and clears the outline, so there is
  // no separate unhighlight name for the game board.
  Actions::PublishCustomAction(this, ActionNames[6], &Puzzle2_1Controller::HighlightExampleGameboard, CustomActionDataType::Bool);
}

void Puzzle2_1Controller::Deinitialize() {
  CustomPuzzleController::Deinitialize();
  if (!published_) return;
  published_ = false;
  // Withdraws by name, so a name published above must also stand in ActionNames or it would
  // outlive this component.
  for (const char* name : ActionNames) Actions::WithdrawCustomAction(name);
}

void Puzzle2_1Controller::InitializeSceneOnAwake() {
  LevelStaging::HideShelfAndClues();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
}

void Puzzle2_1Controller::InitializePuzzleNormally() {
  if (auto* actor = corlinActor.Get()) actor->EnableTap(false);
}

// Also the entry when the scene opens directly in the working phase, through
// InitializePuzzleWorking, so it must not rely on the introduction having run.
void Puzzle2_1Controller::PrepareForPuzzleWorkingPhase() {
  LevelStaging::ShowWholeShelf();
  LevelStaging::ShowFirstClue();
  LevelStaging::UseSpeechBubblesToTheLeft();
  if (auto* actor = corlinActor.Get()) actor->EnableTap(true);
  LevelStaging::StartConversation(hintConversationName, corlinActor.Get());
}

void Puzzle2_1Controller::OnPuzzleSolved() {
  // Ends the hint conversation begun in the working phase before the dialogue display is switched
  // back from speech bubbles.
  LevelStaging::StopConversation();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  LevelStaging::HideShelfAndClues();
}

void Puzzle2_1Controller::FadeInExamplePallet(const Params&) { LevelStaging::FadeSprites(examplePiece, 1, FadeDuration); }

void Puzzle2_1Controller::FadeOutExamplePallet(const Params&) { LevelStaging::FadeSprites(examplePiece, 0, FadeDuration); }

void Puzzle2_1Controller::HighlightExampleGameboard(const Params& params) {
  // Parameter 0 true outlines the board, false removes the outline.
  Outline(exampleGameboard.Get(), Custom::DialogueSystem::BoolAt(params, 0));
}

void Puzzle2_1Controller::Outline(Host::Sprite* sprite, bool on) {
  if (!sprite) return;
  if (on) HighlightOutlineEffect::Highlight(*sprite->gameObject(), OutlineColour);
  else HighlightOutlineEffect::Unhighlight(*sprite->gameObject());
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle2_1Controller)
