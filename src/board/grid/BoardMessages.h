// The messages the grids send and the questions they ask, in one place, over the bus.
#pragma once

#include "board/grid/BoardSettings.h"
#include "board/grid/IISoGridAction.h"
#include "host/routines/Routine.h"

namespace Velmora::Logic::Iso {

class IsoPolyomino;

class BoardMessages {
 public:
  static void IsoGridChanged(IsoPolyomino* piece, IISoGridAction action);
  static void ActiveObjectChanged(IsoPolyomino* piece);
  static void SetStableFailed(IsoPolyomino* piece);
  static void RefreshMovementController(IsoPolyomino* piece);
  // False when no async host answers (the routine then does not run).
  static bool StartCoroutine(Host::Routine routine);
  // The lifted piece as the drag controller knows it; null without one.
  static IsoPolyomino* ActiveObject();
  // The active configuration's switches; all off without a provider.
  static BoardSettings Settings();
};

}  // namespace Velmora::Logic::Iso
