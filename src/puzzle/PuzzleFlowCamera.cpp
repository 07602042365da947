// The story puzzle's camera moves: the zooms the flow's phases share, each ending in a callback that
// does nothing once the engine has begun to stop.
#include "board/play/PuzzleCameraController.h"
#include "framework/AsyncManager.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "puzzle/CameraSettings.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzleEngine.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Puzzle {

std::function<void()> PuzzleEngine::WhileRunning(std::function<void()> action) {
  // Mended: zoom callbacks and the win screen's delay run on the async host, which outlives the
  // engine; a quit during a zoom then went on to start a dialogue, open the win screen or save a
  // flow state for a puzzle that was no longer played. They now do nothing once the engine stops.
  return [weak = weak_from_this(), this, action = std::move(action)] {
    if (weak.expired() || stopping_) return;
    if (action) action();
  };
}

void PuzzleEngine::SetUpCamera(float duration, const Puzzle::CameraSettings* overrideSettings, std::function<void()> callback) {
  auto guarded = WhileRunning(std::move(callback));
  PuzzleCameraSettings* settings = CameraSettings();
  Logic::Iso::PuzzleCameraController* controller = CameraController();
  AsyncManager* host = AsyncManager::Instance();
  if (!settings || !controller || !host) {
    // Mended: without camera settings (a scene with no level script) the zoom had no target and the
    // flow waited for a callback that never came. The zoom is skipped and the flow goes on at once.
    if (!warnedNoCameraSettings_)
      Host::Log::Warning("The puzzle has no camera settings or no puzzle camera; its camera zooms are skipped.");
    warnedNoCameraSettings_ = true;
    guarded();
    return;
  }
  if (_gameConfig && _gameConfig->productivitySettings.puzzleZoomTimeOverride >= 0)
    duration = _gameConfig->productivitySettings.puzzleZoomTimeOverride;
  float size = settings->orthographicSize;
  Host::Vector3 position = settings->TargetPosition(controller->transform().position());
  if (overrideSettings && overrideSettings->enabled) {
    size = overrideSettings->orthographicSize;
    if (const Host::GameObject* target = overrideSettings->cameraTarget.Get()) position = target->transform().position();
    duration = overrideSettings->zoomToDuration;
  }
  host->StartCoroutine(controller->ZoomTo(size, position, duration, std::move(guarded)));
}

void PuzzleEngine::ResetCameraToPuzzleWorking(std::function<void()> onFinished) {
  const PuzzleCameraSettings* settings = CameraSettings();
  SetUpCamera(settings ? settings->puzzleWorkingZoomDuration : 0, nullptr, std::move(onFinished));
}

}  // namespace Velmora::Puzzle
