/*
 * Runs the cloud screen as two coroutines: the first covers the old screen and removes what is
 * under it, the second uncovers the new one and takes the loading scene away.
 */
#include "transition/CloudTransitionHandler.h"

#include "audio/EngineAudio.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/IEngine.h"
#include "host/audio/SoundGroups.h"
#include "transition/TransitionKeys.h"
#include "transition/TransitionManager.h"

namespace Velmora::Transition {

Host::Routine CloudTransitionHandler::BeginTransition(std::vector<Host::Scene> scenesToUnload,
                                                      std::shared_ptr<IEngine> engineToUnload) {
  TransitionManager::SetCameraEnabled(true);
  Host::SoundGroups::Play(WindSoundGroup, 0.25f);
  co_yield TransitionManager::LoadTransitionScene(TransitionScene());
  // Layers start up to 0.33 s late, so the last one still has about 2.67 of the 3 s to roll in
  // before the old content goes.
  co_yield Host::Wait::Seconds(RollInEffectTimeInSeconds);
  EngineAudio::StopCurrentSong(1);
  TransitionManager::UnloadOldContent(scenesToUnload, engineToUnload);
}

Host::Routine CloudTransitionHandler::FinishTransition(Host::Action callback) {
  // Without a cloud controller the bus warns and the screen simply waits out the roll-out.
  GrandCentralDispatch::Command<IRollCloudsOut>();
  co_yield Host::Wait::Seconds(RollOutEffectTimeInSeconds);
  TransitionManager::UnloadTransitionScene(TransitionScene());
  co_yield Host::Wait::NextFrame();
  TransitionManager::Closing(callback);
}

}  // namespace Velmora::Transition
