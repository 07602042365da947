// Bus markers of the cutscene engine and its scene. Empty types, used only as message keys.
//
// The primary timeline of the loaded cutscene scene is asked for as Request<Host::CutscenePlayer>()
// (the player class is the key; CutsceneAccessor provides it while it exists).
#pragma once

namespace Host {
class CutscenePlayer;
}

namespace Velmora::Cutscene {

// Command<IPlayCutscene>: play the primary timeline from its start, then raise IBeganCutscene.
struct IPlayCutscene {};

// Command<IRegisterSecondaryCutscene, Host::CutscenePlayer*>: pauses of the engine now include it.
struct IRegisterSecondaryCutscene {};

// Command<IDeregisterSecondaryCutscene, Host::CutscenePlayer*>: pauses leave it alone again.
struct IDeregisterSecondaryCutscene {};

// Broadcast<ICutsceneEnded>: the timeline reached its end clip; the engine ends the element.
struct ICutsceneEnded {};

// Broadcast<IEndCreditsScrolled>: the end credits reached the bottom (the autoplay's finish line).
struct IEndCreditsScrolled {};

}  // namespace Velmora::Cutscene
