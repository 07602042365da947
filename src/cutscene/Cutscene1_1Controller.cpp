/*
 * Listens to the cutscene engine's state from Awake to OnDestroy and, at Init, decides whether the
 * environment has to be built. The decision rests on the loading data requested over the bus.
 */
#include "cutscene/Cutscene1_1Controller.h"

#include "cutscene/CutsceneEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"
#include "transition/LoadingSceneData.h"

namespace Velmora::Cutscene {

using Bus = GrandCentralDispatch;

void Cutscene1_1Controller::Describe(Host::ComponentSchema<Cutscene1_1Controller>& s) {
  s.Field("environmentTemplate", &Cutscene1_1Controller::environmentTemplate);
}

void Cutscene1_1Controller::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<CutsceneEngine, GameState>({this, &Cutscene1_1Controller::OnEngineState});
}

void Cutscene1_1Controller::OnDestroy() {
  // An object destroyed before it woke has no listener to remove.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<CutsceneEngine, GameState>({this, &Cutscene1_1Controller::OnEngineState});
}

void Cutscene1_1Controller::OnEngineState(GameState state) {
  if (state != GameState::Init) return;
  // Missing loading data counts as not seamless.
  const Transition::LoadingSceneData* data = nullptr;
  // The check comes first because a request that nobody serves would throw; data then stays null
  // and the environment is built.
  if (Bus::IsRequestRegistered<Transition::LoadingSceneData, const Transition::LoadingSceneData*>())
    data = Bus::Request<Transition::LoadingSceneData, const Transition::LoadingSceneData*>();
  if (data && data->TransitionType() == "seamless") return;
  if (environmentTemplate.empty()) {
    Host::Log::WarningFormat("{0} has no environment to build.", name());
    return;
  }
  // The instance becomes a child of this object. Its position and rotation are then reset, so the
  // placement stored in the template has no effect.
  if (Host::GameObject* environment = Host::InstantiateTemplate(environmentTemplate, &transform())) {
    environment->transform().SetPosition({});
    environment->transform().SetRotation(Host::Quaternion::identity());
  }
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::Cutscene1_1Controller)
