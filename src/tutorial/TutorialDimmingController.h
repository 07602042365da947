// Darkens the game world while the tutorial points at something: the dimmer canvas covers the scene,
// the managed HUD canvases go just above it (or, when named, just below), and pieces brought above
// the dim draw on the actor layer.
//
// Bus, from wake to destruction: Broadcast<PuzzleEngine, GameState> (Init: the set-up), and the
// commands IDimGameWorld(names), IUnDimGameWorld, IBringPuzzlePieceAboveWorldDim(name) and
// ISendPuzzlePieceBehindWorldDim(name).
#pragma once

#include <string>
#include <vector>

#include "framework/GameState.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "tutorial/TutorialCanvasState.h"

namespace Host {
class Camera;
class GameObject;
}  // namespace Host

namespace Velmora::Tutorial {

class TutorialActor;

class TutorialDimmingController : public Host::Component {
 public:
  std::string actorLayerOnDim;  // render layer of what shows above the dim
  Host::Handle<Host::Camera> actorCamera;
  Host::Handle<Host::Canvas> dimmerCanvas;
  std::vector<TutorialCanvas> canvases;

  static void Describe(Host::ComponentSchema<TutorialDimmingController>& s);

  void Awake() override;
  void OnDestroy() override;

  const std::vector<TutorialCanvasState>& CanvasStates() const { return _canvasStates; }
  bool IsAboveDim(const Host::GameObject* object) const;

  void OnGameStateChanged(GameState state);
  void OnDimGameWorld(std::vector<std::string> additionalUIToDim);
  void OnUnDimGameWorld();
  void BringPieceAboveDim(std::string pieceName);
  void SendPieceBehindDim(std::string pieceName);

  // Every object of the hierarchy gets the one layer.
  static void SetLayerRecursively(Host::GameObject& root, int layer);

 private:
  Host::GameObject* FindPieceObject(const std::string& pieceName) const;

  Host::Handle<TutorialActor> nalwehActor;
  Host::Handle<TutorialActor> torvesaActor;
  int _unDimmedActorLayer = 0;
  std::vector<TutorialCanvasState> _canvasStates;
  std::vector<Host::Handle<Host::GameObject>> objectsAboveDim;
  std::vector<int> objectsAboveDimDefaultLayers;  // parallel to objectsAboveDim
  bool registered_ = false;
};

}  // namespace Velmora::Tutorial
