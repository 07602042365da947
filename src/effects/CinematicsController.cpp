/*
 * Resolves two optional scene handles at Start and plays at most one of them; with neither set it
 * does nothing.
 */
#include "effects/CinematicsController.h"

#include "host/cameracontrol/CameraCinematics.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/CutscenePlayer.h"

namespace Velmora {

void CinematicsController::Describe(Host::ComponentSchema<CinematicsController>& s) {
  s.Field("cutsceneToPlay", &CinematicsController::cutsceneToPlay)
      .Field("cameraCinematics", &CinematicsController::cameraCinematics);
}

void CinematicsController::Start() {
  // When both are set the cutscene wins, and the camera sequence is not started from here.
  if (Host::CutscenePlayer* cutscene = cutsceneToPlay.Get())
    cutscene->Play();
  else if (Host::CameraCinematics* camera = cameraCinematics.Get())
    camera->Play();
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::CinematicsController)
