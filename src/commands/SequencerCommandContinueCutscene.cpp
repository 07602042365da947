#include "commands/SequencerCommandContinueCutscene.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/timeline/CutscenePlayer.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandContinueCutscene::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::Error("ContinueCutscene does not accept parameters");
    return;
  }
  // Only a cutscene scene answers; elsewhere (a puzzle) this is the authored text, not the bus's error.
  Host::CutscenePlayer* player = nullptr;
  if (GrandCentralDispatch::IsRequestRegistered<Host::CutscenePlayer>())
    player = GrandCentralDispatch::Request<Host::CutscenePlayer>();
  if (!player) {
    Host::Log::Error("ContinueCutscene: No active cutsene acessor found");
    return;
  }
  player->Resume();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandContinueCutscene)
