/*
 * Moves objects between render layers, and canvases between dim states, around one dimmer canvas,
 * driven by bus messages. The Init game state has to come first: it looks up the two actors and
 * builds the canvas states that later dim commands walk. Bringing a piece above the dim records
 * its object and its former layer in two parallel lists; dimming reads the objects, undimming
 * reads both. Undimming keeps the lists, so a recorded piece rises again at the next dim until it
 * is sent behind.
 */
#include "tutorial/TutorialDimmingController.h"

#include <algorithm>

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/objects/GameObject.h"
#include "puzzle/PuzzleEngine.h"
#include "tutorial/TutorialActor.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

void TutorialDimmingController::Describe(Host::ComponentSchema<TutorialDimmingController>& s) {
  s.Field("actorLayerOnDim", &TutorialDimmingController::actorLayerOnDim);
  s.Field("actorCamera", &TutorialDimmingController::actorCamera);
  s.Field("dimmerCanvas", &TutorialDimmingController::dimmerCanvas);
  s.Field("canvases", &TutorialDimmingController::canvases);
}

void TutorialDimmingController::Awake() {
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &TutorialDimmingController::OnGameStateChanged});
  Bus::RegisterCommand<IDimGameWorld, std::vector<std::string>>({this, &TutorialDimmingController::OnDimGameWorld});
  Bus::RegisterCommand<IUnDimGameWorld>({this, &TutorialDimmingController::OnUnDimGameWorld});
  Bus::RegisterCommand<IBringPuzzlePieceAboveWorldDim, std::string>({this, &TutorialDimmingController::BringPieceAboveDim});
  Bus::RegisterCommand<ISendPuzzlePieceBehindWorldDim, std::string>({this, &TutorialDimmingController::SendPieceBehindDim});
  registered_ = true;
}

// The flag makes a second call, or a destroy without an earlier Awake, do nothing. The broadcast
// listener is removed by its object and method pair, the commands by their message types alone.
void TutorialDimmingController::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &TutorialDimmingController::OnGameStateChanged});
  Bus::DeregisterCommand<IDimGameWorld, std::vector<std::string>>();
  Bus::DeregisterCommand<IUnDimGameWorld>();
  Bus::DeregisterCommand<IBringPuzzlePieceAboveWorldDim, std::string>();
  Bus::DeregisterCommand<ISendPuzzlePieceBehindWorldDim, std::string>();
}

void TutorialDimmingController::SetLayerRecursively(Host::GameObject& root, int layer) {
  root.layer = layer;
  for (Host::Transform* child : root.transform().children())
    if (child && child->gameObject()) SetLayerRecursively(*child->gameObject(), layer);
}

bool TutorialDimmingController::IsAboveDim(const Host::GameObject* object) const {
  return std::any_of(objectsAboveDim.begin(), objectsAboveDim.end(), [object](const auto& h) { return h.Get() == object; });
}

void TutorialDimmingController::OnGameStateChanged(GameState state) {
  if (state != GameState::Init) return;
  nalwehActor = Host::Handle<TutorialActor>(TutorialActor::Find("Nalweh"));
  torvesaActor = Host::Handle<TutorialActor>(TutorialActor::Find("Torvesa"));
  if (!nalwehActor) Host::Log::Error("TutorialDimmingController: no nalweh");
  if (!torvesaActor) Host::Log::Error("TutorialDimmingController: no torvesa");
  // OnUnDimGameWorld gives this one value to both actors, so the restore relies on the two sharing
  // a layer. Without nalwehActor it keeps its earlier value, 0 at the start.
  if (nalwehActor) _unDimmedActorLayer = nalwehActor->gameObject()->layer;
  // Each further Init appends again, as the set-up always did.
  for (const TutorialCanvas& canvas : canvases) _canvasStates.emplace_back(canvas);
}

void TutorialDimmingController::OnDimGameWorld(std::vector<std::string> additionalUIToDim) {
  if (!dimmerCanvas) return;
  dimmerCanvas->gameObject()->SetActive(true);
  // All states are reset before the names are applied, so an earlier list does not linger: after a
  // dim with "A" and then one with "B", A is undimmed again and B is dimmed.
  for (TutorialCanvasState& state : _canvasStates) state.UnDim(*dimmerCanvas);
  for (const std::string& name : additionalUIToDim) {
    auto it = std::find_if(_canvasStates.begin(), _canvasStates.end(),
                           [&name](const TutorialCanvasState& s) { return s.tutorialCanvas.name == name; });
    if (it == _canvasStates.end()) {
      Host::Log::ErrorFormat("Unknown UI in TutorialDimmingController: {0}", name);
      continue;
    }
    it->Dim(*dimmerCanvas);
  }
  const int layer = Host::ProjectSettings::NameToLayer(actorLayerOnDim);
  // A negative layer leaves the recorded pieces on the layer they have, and a handle whose object
  // is gone is skipped.
  for (const auto& object : objectsAboveDim)
    if (object && layer >= 0) SetLayerRecursively(*object, layer);
}

void TutorialDimmingController::OnUnDimGameWorld() {
  // Mended: a missing actor (already reported at the set-up) is skipped, not followed.
  for (const auto& actor : {nalwehActor, torvesaActor})
    if (actor) SetLayerRecursively(*actor->gameObject(), _unDimmedActorLayer);
  if (actorCamera) actorCamera->SetEnabled(false);
  if (dimmerCanvas) dimmerCanvas->gameObject()->SetActive(false);
  for (TutorialCanvasState& state : _canvasStates) state.Revert();
  // The shared index pairs each object with its own former layer, and a dead handle keeps its slot
  // so that later pairs stay aligned.
  for (std::size_t i = 0; i < objectsAboveDim.size(); ++i)
    if (objectsAboveDim[i]) SetLayerRecursively(*objectsAboveDim[i], objectsAboveDimDefaultLayers[i]);
}

// Returns the first piece whose object carries the name, or null when no request handler is
// registered or no name matches; both callers then leave everything unchanged.
Host::GameObject* TutorialDimmingController::FindPieceObject(const std::string& pieceName) const {
  if (!Bus::IsRequestRegistered<IsoPolyomino, std::vector<IsoPolyomino*>>()) return nullptr;
  for (IsoPolyomino* piece : Bus::Request<IsoPolyomino, std::vector<IsoPolyomino*>>())
    if (piece && piece->gameObject()->name == pieceName) return piece->gameObject();
  return nullptr;
}

void TutorialDimmingController::BringPieceAboveDim(std::string pieceName) {
  Host::GameObject* object = FindPieceObject(pieceName);
  if (!object) return;
  // Recording once protects the former layer. With a piece on layer 3 and an actor layer of 8, a
  // second bring would otherwise store 8, and sending the piece behind would leave it on 8.
  if (!IsAboveDim(object)) {
    objectsAboveDim.emplace_back(object);
    objectsAboveDimDefaultLayers.push_back(object->layer);
  }
  const int layer = Host::ProjectSettings::NameToLayer(actorLayerOnDim);
  if (layer >= 0) SetLayerRecursively(*object, layer);
}

void TutorialDimmingController::SendPieceBehindDim(std::string pieceName) {
  Host::GameObject* object = FindPieceObject(pieceName);
  if (!object) return;
  for (std::size_t i = 0; i < objectsAboveDim.size(); ++i) {
    if (objectsAboveDim[i].Get() != object) continue;
    SetLayerRecursively(*object, objectsAboveDimDefaultLayers[i]);
    // Both lists drop the same index, or later pieces would get a neighbour's layer: removing
    // entry 0 from layers 3 and 5 leaves 5 beside its own object.
    objectsAboveDim.erase(objectsAboveDim.begin() + static_cast<std::ptrdiff_t>(i));
    objectsAboveDimDefaultLayers.erase(objectsAboveDimDefaultLayers.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialDimmingController)
