/*
 * Takes an actor name and an optional duration and sends them in an IFadeInPuzzleActor command,
 * which carries both values even when only the name was given.
 */
#include "commands/SequencerCommandFadeInPuzzleActor.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandFadeInPuzzleActor::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("Too few parameters. Expected: FadeInPuzzleActor(string actorName, float duration) or "
                     "FadeInPuzzleActor(string actorName)");
    return;
  }
  if (ParameterCount() > 2) {
    Host::Log::Error("Too many parameters. Expected: FadeInPuzzleActor(string actorName, float duration) or "
                     "FadeInPuzzleActor(string actorName)");
    return;
  }
  // One second when no duration is given; a duration that is not a number is 0.
  const float duration = ParameterCount() == 2 ? GetParameterAsFloat(1, 0.0f) : 1.0f;
  // For example, (Hero, 2.5) sends 2.5 and (Hero) sends 1. The name goes out as written, an empty
  // one included.
  GrandCentralDispatch::Command<Velmora::Puzzle::IFadeInPuzzleActor, std::string, float>(GetParameter(0), duration);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandFadeInPuzzleActor)
