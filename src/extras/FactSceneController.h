// The fact scene's own component: on the fact engine's Init it places the awareness item's room at
// the origin and frames the camera on it; on Start it plays the item's conversation. Its back
// button and the back key leave the scene.
//
// Bus, from Awake until OnDestroy: the listener of Broadcast<TolvennFactEngine, GameState> and the
// back handler "FactSceneController" (priority 0).
#pragma once

#include <string>

#include "effects/IBackButtonHandler.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "menus/BackHandlerRegistration.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
}  // namespace Host

namespace Velmora::UI {

class FactSceneController : public Host::Component, public IBackButtonHandler {
 public:
  Host::Handle<Host::Camera> worldCamera;

  FactSceneController() : backHandler_(this) {}
  ~FactSceneController() override;

  // Half the visible height that shows both the given height and width (world units).
  static float FramingSize(float maxCamHeight, float maxCamWidth, float aspect);

  void OnBackClick();
  void OnGameStateEvent(GameState state);

  std::string BackHandlerName() const override { return "FactSceneController"; }
  int BackHandlerPriority() const override { return 0; }
  // Mended: single-use, the handler was gone after a press during the loading screen, when the
  // switch back is refused without a word; the key then did nothing for the rest of the scene.
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::MultiUse; }
  void HandleBackAction() override { OnBackClick(); }

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<FactSceneController>& s);

 private:
  void LayOut();

  BackHandlerRegistration backHandler_;
  bool registered_ = false;
};

}  // namespace Velmora::UI
