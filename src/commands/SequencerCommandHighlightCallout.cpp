/*
 * Turns the first parameter into a CalloutEventType and sends it in an
 * IHighlightPuzzlePieceCallout command.
 */
#include "commands/SequencerCommandHighlightCallout.h"

#include "board/BoardKeys.h"
#include "board/play/CalloutEventType.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::Puzzle::CalloutEventType;
using Velmora::Logic::Iso::Puzzle::IHighlightPuzzlePieceCallout;

void SequencerCommandHighlightCallout::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("Missing action name parameter in HighlightCallout()");
    return;
  }
  CalloutEventType action{};
  // An unknown name is refused here, with no fallback value as in the sound-effect icon commands.
  if (!EnumFromText(GetParameter(0), action)) {
    Host::Log::ErrorFormat("Undefined callout action in HighlightCallout(): {0}", GetParameter(0));
    return;
  }
  // 1.1 and 4 are fixed here, so a sequence can choose the button but not these values.
  GrandCentralDispatch::Command<IHighlightPuzzlePieceCallout, CalloutEventType, float, int>(action, 1.1f, 4);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightCallout)
