// A managed canvas with the sorting order it had when the dim set-up met it: Dim puts it just below
// the dimmer canvas, UnDim just above, Revert back where it was.
#pragma once

#include "tutorial/TutorialCanvas.h"

namespace Velmora::Tutorial {

struct TutorialCanvasState {
  TutorialCanvas tutorialCanvas;
  int originalOrder = 0;

  explicit TutorialCanvasState(TutorialCanvas canvas)
      : tutorialCanvas(std::move(canvas)), originalOrder(tutorialCanvas.canvas ? tutorialCanvas.canvas->sortingOrder : 0) {}

  void Dim(const Host::Canvas& dimmerCanvas) { SetOrder(dimmerCanvas.sortingOrder - 1); }
  void UnDim(const Host::Canvas& dimmerCanvas) { SetOrder(dimmerCanvas.sortingOrder + 1); }
  void Revert() { SetOrder(originalOrder); }

 private:
  void SetOrder(int order) {
    if (tutorialCanvas.canvas) tutorialCanvas.canvas->sortingOrder = order;
  }
};

}  // namespace Velmora::Tutorial
