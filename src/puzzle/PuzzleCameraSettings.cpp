/*
 * Applies a puzzle's pan, zoom and boundary limits, background colour and view size to the scene's
 * 2D camera, and moves the camera to the puzzle view and back for hint mode. Two broadcasts drive
 * it, the puzzle engine's state and the hint mode switch, both heard from Awake until OnDestroy.
 * Every instance in a scene hears them, so the current level script is asked which one may react.
 * Entering hint mode stores the size and position that leaving it needs, so the two zooms work as
 * a pair.
 */
#include "puzzle/PuzzleCameraSettings.h"

#include <algorithm>

#include "board/play/PuzzleCameraController.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraNumericBoundaries.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "puzzle/ICustomPuzzleController.h"

HOST_REGISTER_COMPONENT(Velmora::Puzzle::PuzzleCameraSettings)

namespace Velmora::Puzzle {

// A declaration is enough: the engine's type serves here only as the key of its state broadcast.
class PuzzleEngine;
using Bus = GrandCentralDispatch;

void PuzzleCameraSettings::Describe(Host::ComponentSchema<PuzzleCameraSettings>& s) {
  using P = PuzzleCameraSettings;
  // The private hint mode fields are left out, as they are filled at run time and not configured.
  s.Field("backgroundColor", &P::backgroundColor)
      .Field("cameraTarget", &P::cameraTarget)
      .Field("orthographicSize", &P::orthographicSize)
      .Field("overrideOnPuzzleWon", &P::overrideOnPuzzleWon)
      .Field("preDialogueZoomDuration", &P::preDialogueZoomDuration)
      .Field("puzzleWorkingZoomDuration", &P::puzzleWorkingZoomDuration)
      .Field("panAndZoomSettings", &P::panAndZoomSettings)
      .Field("numericBoundariesSettings", &P::numericBoundariesSettings);
}

void PuzzleCameraSettings::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &PuzzleCameraSettings::OnEngineState});
  Bus::RegisterBroadcastListener<Hints::IHintModeEnabled, bool>({this, &PuzzleCameraSettings::OnHintModeEnabled});
}

void PuzzleCameraSettings::OnDestroy() {
  // A component destroyed before its Awake ran has registered nothing, so there is nothing to
  // remove.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &PuzzleCameraSettings::OnEngineState});
  Bus::DeregisterBroadcastListener<Hints::IHintModeEnabled, bool>({this, &PuzzleCameraSettings::OnHintModeEnabled});
}

// Asked afresh at each event and not remembered: a master script for several puzzles returns the
// settings of its current sub-controller, so the answer can change after a soft transition.
// Without a level script it is false and the settings stay passive.
bool PuzzleCameraSettings::IsCurrentLevelScriptSettings() {
  if (!Bus::IsRequestRegistered<ICustomPuzzleController>()) return false;
  ICustomPuzzleController* script = Bus::Request<ICustomPuzzleController>();
  return script && script->CameraSettings() == this;
}

void PuzzleCameraSettings::OnEngineState(GameState state) {
  // Mended: every camera settings component in the scene used to apply itself; a scene holding
  // several puzzles then ended with whichever woke last. Only the current level script's reacts.
  if (state == GameState::Init && IsCurrentLevelScriptSettings()) ApplyCameraSettings();
}

Host::Vector3 PuzzleCameraSettings::TargetPosition(Host::Vector3 fallback) const {
  if (const Host::GameObject* target = cameraTarget.Get()) return target->transform().position();
  return fallback;
}

// Without a 2D camera controller nothing is applied. A missing extension costs only its own
// settings: a warning is logged and the remaining steps still run.
void PuzzleCameraSettings::ApplyCameraSettings() {
  Host::World* world = Host::World::TryCurrent();
  Host::CameraController2D* controller = world ? world->FindObjectOfType<Host::CameraController2D>() : nullptr;
  if (!controller) {
    Host::Log::Warning("No 2D camera controller could be found to apply the puzzle camera settings to.");
    return;
  }
  if (Host::CameraPanAndZoom* panAndZoom = controller->PanAndZoom()) {
    panAndZoom->maxZoomInAmount = panAndZoomSettings.maxZoomInAmount;
    panAndZoom->maxZoomOutAmount = panAndZoomSettings.maxZoomOutAmount;
  } else {
    Host::Log::Warning("The 2D camera controller has no pan and zoom extension; the pan and zoom settings cannot be applied.");
  }
  Host::CameraNumericBoundaries* bounds = controller->NumericBoundaries();
  if (bounds) {
    const auto& n = numericBoundariesSettings;
    bounds->useNumericBoundaries = n.useNumericBoundaries;
    bounds->useTopBoundary = n.useTopBoundary;
    bounds->topBoundary = n.topBoundary;
    bounds->useBottomBoundary = n.useBottomBoundary;
    bounds->bottomBoundary = n.bottomBoundary;
    bounds->useLeftBoundary = n.useLeftBoundary;
    bounds->leftBoundary = n.leftBoundary;
    bounds->useRightBoundary = n.useRightBoundary;
    bounds->rightBoundary = n.rightBoundary;
    bounds->useSoftBoundaries = n.useSoftBoundaries;
    bounds->softness = n.softness;
    bounds->softAreaSize = n.softAreaSize;
  } else {
    Host::Log::Warning("The 2D camera controller has no numeric boundaries extension; the boundary settings cannot be applied.");
  }
  Host::Camera* camera = controller->TargetCamera();
  if (camera) camera->backgroundColor = backgroundColor;
  // Mended: the view used to be fitted to half the top-bottom distance even with both boundaries off,
  // which with the default 0 and 0 gave a view of size 0. Only two switched-on boundaries fit it now,
  // and never below a small positive size.
  const auto& n = numericBoundariesSettings;
  if (bounds && camera && n.useTopBoundary && n.useBottomBoundary) {
    // An orthographic size is half the view's height, hence the factor. With top 6 and bottom -4
    // the size is (6 + 4) * 0.5 = 5; limits that are equal or swapped give the minimum of 0.1.
    const float size = std::max(MinimumBoundaryViewSize, (n.topBoundary - n.bottomBoundary) * 0.5f);
    // ZoomBy takes a change, not a target, so the present size is subtracted: going from 3 to 5
    // passes 2.
    controller->ZoomBy(size - camera->orthographicSize, 0, Host::Ease::InOutQuad);
  }
}

void PuzzleCameraSettings::OnHintModeEnabled(bool isEnabled) {
  // Mended: in a scene with two puzzles both settings zoomed, and the one that is not played won. Only
  // the current level script's settings zoom in, and only the settings that zoomed in zoom back.
  if (isEnabled ? !IsCurrentLevelScriptSettings() : !zoomedForHintMode_) return;
  // Remembered so that the matching switch-off passes the test above, even if another puzzle's
  // settings have become current in the meantime.
  zoomedForHintMode_ = isEnabled;
  if (!Bus::IsRequestRegistered<Logic::Iso::PuzzleCameraController>()) return;
  Logic::Iso::PuzzleCameraController* cameraController = Bus::Request<Logic::Iso::PuzzleCameraController>();
  if (!cameraController) return;
  if (isEnabled) {
    const Host::Camera* camera = cameraController->gameObject()->GetComponent<Host::Camera>();
    // Without a camera component there is no size to read, so the puzzle view's own size is stored
    // and the zoom back keeps it.
    orthoSizeToRestore = camera ? camera->orthographicSize : orthographicSize;
    // Read before the coroutine starts, since the zoom changes both values. The position is also
    // the fallback target: without a cameraTarget the camera changes its size but stays in place.
    posToRestore = cameraController->transform().position();
    StartCoroutine(cameraController->ZoomTo(orthographicSize, TargetPosition(posToRestore), HintModeZoomEffectDuration, nullptr));
  } else {
    // Goes back to what was stored on entry, not to a configured view: a camera at size 8 that
    // zoomed to 5 returns to 8, at its former position.
    StartCoroutine(cameraController->ZoomTo(orthoSizeToRestore, posToRestore, HintModeZoomEffectDuration, nullptr));
  }
}

}  // namespace Velmora::Puzzle
