// A managed canvas with the sorting layer and order it had when the dim set-up met it: Dim puts it
// just below the dimmer canvas, UnDim just above, Revert back where it was.
//
// Only a canvas on the wrong side of the dimmer moves (onto the dimmer's layer, one order off), so a
// canvas whose layer already lies above the dimmer's (the dialogue, the piece callout) keeps its place
// in the interface's layer order while it stays above the dim.
#pragma once

#include <string>

#include "host/ui/CanvasOrder.h"
#include "tutorial/TutorialCanvas.h"

namespace Velmora::Tutorial {

struct TutorialCanvasState {
  TutorialCanvas tutorialCanvas;
  int originalOrder = 0;
  std::string originalLayer;

  explicit TutorialCanvasState(TutorialCanvas canvas)
      : tutorialCanvas(std::move(canvas)),
        originalOrder(tutorialCanvas.canvas ? tutorialCanvas.canvas->sortingOrder : 0),
        originalLayer(tutorialCanvas.canvas ? tutorialCanvas.canvas->sortingLayerName : std::string()) {}

  void Dim(const Host::Canvas& dimmerCanvas) {
    Host::Canvas* canvas = tutorialCanvas.canvas.Get();
    if (canvas && !Host::CanvasOrder::DrawsBefore(canvas->sortingLayerIndex(), canvas->sortingOrder,
                                                  dimmerCanvas.sortingLayerIndex(), dimmerCanvas.sortingOrder))
      Place(dimmerCanvas.sortingLayerName, dimmerCanvas.sortingOrder - 1);
  }
  void UnDim(const Host::Canvas& dimmerCanvas) {
    Host::Canvas* canvas = tutorialCanvas.canvas.Get();
    if (canvas && !Host::CanvasOrder::DrawsBefore(dimmerCanvas.sortingLayerIndex(), dimmerCanvas.sortingOrder,
                                                  canvas->sortingLayerIndex(), canvas->sortingOrder))
      Place(dimmerCanvas.sortingLayerName, dimmerCanvas.sortingOrder + 1);
  }
  void Revert() { Place(originalLayer, originalOrder); }

 private:
  void Place(const std::string& layer, int order) {
    if (Host::Canvas* canvas = tutorialCanvas.canvas.Get()) {
      canvas->sortingLayerName = layer;
      canvas->sortingOrder = order;
    }
  }
};

}  // namespace Velmora::Tutorial
