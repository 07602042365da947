/*
 * Reacts to the fact engine's state broadcasts between Awake and OnDestroy. Init builds the room
 * and frames the camera, and Start hands the conversation title to the dialogue player. The back
 * button and the back key both end in OnBackClick, which asks the current engine to go back.
 */
#include "extras/FactSceneController.h"

#include <algorithm>

#include "dialogue/DialogueKeys.h"
#include "extras/TolvennFactEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

// Covers an object destroyed without an OnDestroy call; after a normal one the flag makes the
// listener removal a no-op.
FactSceneController::~FactSceneController() { OnDestroy(); }

float FactSceneController::FramingSize(float maxCamHeight, float maxCamWidth, float aspect) {
  // The smaller candidate wins, so the view exceeds neither limit. For height 10, width 12 and
  // aspect 2 the candidates are 5 and 3; size 3 shows 6 by 12 units. The aspect must not be zero.
  return std::min(maxCamHeight * 0.5f, maxCamWidth * 0.5f / aspect);
}

void FactSceneController::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<TolvennFactEngine, GameState>({this, &FactSceneController::OnGameStateEvent});
  backHandler_.Register();
}

void FactSceneController::OnDestroy() {
  backHandler_.Deregister();
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<TolvennFactEngine, GameState>({this, &FactSceneController::OnGameStateEvent});
}

void FactSceneController::OnBackClick() {
  if (auto* engine = TolvennFactEngine::Current()) engine->GoBack();
}

void FactSceneController::OnGameStateEvent(GameState state) {
  auto* engine = TolvennFactEngine::Current();
  // LayOut dereferences the current engine without a check of its own and relies on this one.
  if (!engine) return;
  if (state == GameState::Init) {
    LayOut();
  } else if (state == GameState::Start) {
    const std::string& title = engine->AwarenessItem().conversationName;
    // With no player registered no conversation would ever report its end, so the ended message is
    // sent here with the same title.
    if (Bus::IsCommandRegistered<Dialogue::IPlayDialogue, std::string>())
      Bus::Command<Dialogue::IPlayDialogue, std::string>(title);
    else
      Bus::Broadcast<Dialogue::IDialogueEnded, std::string>(title);  // nobody plays it: the scene is left
  }
}

void FactSceneController::LayOut() {
  const TolvennAwarenessItem& item = TolvennFactEngine::Current()->AwarenessItem();
  if (!item.room.empty()) {
    if (Host::GameObject* room = Host::InstantiateTemplate(item.room, &transform())) {
      // The room is a child of this transform, so zero position and identity rotation line it up
      // with this object and not necessarily with the world origin.
      room->transform().localPosition = {0, 0, 0};
      room->transform().localRotation = Host::Quaternion::identity();
    } else {
      // A room that fails to build is logged, and the camera is still framed below.
      Host::Log::ErrorFormat("The fact scene's room '{0}' could not be built.", item.room);
    }
  }
  if (Host::Camera* camera = worldCamera.Get()) {
    camera->transform().SetPosition(item.cameraPos);
    camera->orthographicSize = FramingSize(item.maxCamHeight, item.maxCamWidth, camera->aspect());
  }
}

void FactSceneController::Describe(Host::ComponentSchema<FactSceneController>& s) {
  s.Field("worldCamera", &FactSceneController::worldCamera);
  s.Method("OnBackClick", &FactSceneController::OnBackClick);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::FactSceneController)
