/*
 * Turns one dialogue command into one bus command that switches a part of the puzzle screen on or
 * off. The first parameter selects the bus key, and the enable flag is passed through unchanged.
 * Callout takes a detour that first collects a list of buttons from the remaining parameters. A
 * missing or unknown target is logged and sends nothing.
 */
#include "commands/InteractionSwitch.h"

#include <vector>

#include "board/BoardKeys.h"
#include "board/play/CalloutEventType.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommand.h"
#include "ui/tutorial/TutorialKeys.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Commands {

namespace {

using Bus = GrandCentralDispatch;
using Logic::Iso::Puzzle::CalloutEventType;
// Shown in the error lines only. It is separate from the comparisons in SwitchInteraction, so a
// new target must be added in both places.
constexpr const char* Targets = "[Shelf, Clues, Callout, PieceDrag, AntIconCallout, HintModeButton, DragFromShelf]";

// Expects parameter 0 to be the target already matched by the caller, so the buttons start at
// parameter 1.
void SwitchCallout(const Host::SequencerCommand& command, std::string_view commandName, bool enable) {
  std::vector<CalloutEventType> actions;
  // A count of one means that Callout stands alone. Callout followed by an empty text counts two
  // and takes the other branch, which leaves the list empty rather than full.
  if (command.ParameterCount() == 1) {
    // Every button. The callout switches exactly the listed ones, so "all" is the full list.
    actions = {CalloutEventType::Remove, CalloutEventType::Rotate, CalloutEventType::Stack, CalloutEventType::Unstack};
  } else {
    for (int i = 1; i < command.ParameterCount(); ++i) {
      // An absent text (nothing between two commas) is skipped without a word.
      if (command.GetParameter(i).empty()) continue;
      CalloutEventType action{};
      // An unknown name is logged and the loop goes on, so the valid ones still take effect. With
      // Callout, Rotate, an empty text and an unknown name, the list holds Rotate alone and the
      // log names parameter 3.
      if (EnumFromText(command.GetParameter(i), action)) {
        actions.push_back(action);
      } else {
        Host::Log::ErrorFormat("{0}(Callout): Undefined callout action in parameter {1}: {2}", commandName, i,
                               command.GetParameter(i));
      }
    }
  }
  // Sent even when nothing was left: an empty list switches no button.
  Bus::Command<Logic::Iso::Puzzle::IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>(actions, enable);
}

}  // namespace

// Sends at most one bus command per call; enable is the only difference between switching on and
// switching off.
void SwitchInteraction(const Host::SequencerCommand& command, std::string_view commandName, bool enable) {
  if (command.ParameterCount() == 0) {
    Host::Log::ErrorFormat("{0}: Too few parameters. 1st parameter must be one of these: {1}", commandName, Targets);
    return;
  }
  // The comparisons are exact and case-sensitive, so "shelf" falls through to the unknown-target
  // line.
  const std::string target = command.GetParameter(0);
  if (target == "Shelf") {
    Bus::Command<UI::IEnableShelfInteraction, bool>(enable);
  } else if (target == "Clues") {
    Bus::Command<UI::IEnableCluesInteraction, bool>(enable);
  } else if (target == "Callout") {
    SwitchCallout(command, commandName, enable);
  } else if (target == "PieceDrag") {
    Bus::Command<Logic::Iso::Puzzle::IEnablePieceDragging, bool>(enable);
  } else if (target == "AntIconCallout") {
    Bus::Command<Tutorial::IEnableAntIconCalloutInteraction, bool>(enable);
  } else if (target == "HintModeButton") {
    Bus::Command<Puzzle::Hints::IEnableHintModeToggle, bool>(enable);
  } else if (target == "DragFromShelf") {
    Bus::Command<UI::IEnableDragFromShelf, bool>(enable);
  } else {
    // Parameters after the target are ignored for targets other than Callout, so extra ones do not
    // lead here.
    Host::Log::ErrorFormat("{0}: Unknown target. 1st parameter must be one of these: {1}", commandName, Targets);
  }
}

}  // namespace Velmora::Commands
