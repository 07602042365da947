// Starts a scene's cinematic when the component starts: its cutscene when one is set, otherwise its
// camera sequence.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class CameraCinematics;
class CutscenePlayer;
}  // namespace Host

namespace Velmora {

class CinematicsController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<CinematicsController>& s);

  Host::Handle<Host::CutscenePlayer> cutsceneToPlay;
  Host::Handle<Host::CameraCinematics> cameraCinematics;

  void Start() override;
};

}  // namespace Velmora
