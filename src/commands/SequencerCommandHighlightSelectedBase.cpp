#include "commands/SequencerCommandHighlightSelectedBase.h"

#include "board/drawing/DrawingKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IActiveObject.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/PuzzleEngine.h"

using Velmora::GameState;
using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::CellCoord;
using Velmora::Logic::Iso::IActiveObject;
using Velmora::Logic::Iso::IActiveObjectManager;
using Velmora::Logic::Iso::IHighlightOverlayTiles;
using Velmora::Logic::Iso::IISoGridAction;
using Velmora::Logic::Iso::IIsoGrid;
using Velmora::Logic::Iso::IsoPolyomino;
using Velmora::Logic::Iso::IUnhighlightOverlayTiles;
using Velmora::Puzzle::PuzzleEngine;
using Cells = std::vector<CellCoord>;

namespace {

// The one-shot listeners waiting for the next board change. One bus listener stands for all of them:
// at that change each pending one unhighlights the last stored cells once, as separate listeners would.
int pendingListeners = 0;

void OnBoardChanged(IsoPolyomino* piece, IISoGridAction action);
void OnPuzzleEngineState(GameState state);

void DropListeners() {
  pendingListeners = 0;
  GrandCentralDispatch::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>(&OnBoardChanged);
  GrandCentralDispatch::DeregisterBroadcastListener<PuzzleEngine, GameState>(&OnPuzzleEngineState);
}

const Host::StaticReset resetPending([] {
  DropListeners();
  SequencerCommandHighlightSelectedBase::lastHighlightedGridPoints.clear();
});

void OnBoardChanged(IsoPolyomino*, IISoGridAction) {
  const int count = pendingListeners;
  DropListeners();
  for (int i = 0; i < count; ++i)
    GrandCentralDispatch::Broadcast<IUnhighlightOverlayTiles, Cells>(
        SequencerCommandHighlightSelectedBase::lastHighlightedGridPoints);
}

// Mended: a listener left over from a finished puzzle unhighlighted the next puzzle's cells at its
// first board change; it now goes with the puzzle engine that was running when it was registered.
void OnPuzzleEngineState(GameState state) {
  if (state == GameState::Stop) DropListeners();
}

void AddListener() {
  if (pendingListeners++ > 0) return;
  GrandCentralDispatch::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>(&OnBoardChanged);
  GrandCentralDispatch::RegisterBroadcastListener<PuzzleEngine, GameState>(&OnPuzzleEngineState);
}

}  // namespace

void SequencerCommandHighlightSelectedBase::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("HighlightSelectedBase: Too few parameters. Expected (bool highlight)");
    return;
  }
  if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("HighlightSelectedBase: More parameters than expected: HighlightSelectedBase({0})",
                           GetParameters());
    return;
  }
  const bool highlight = GetParameterAsBool(0, false);
  IsoPolyomino* piece = nullptr;
  if (GrandCentralDispatch::IsRequestRegistered<IActiveObjectManager, IActiveObject*>())
    piece = dynamic_cast<IsoPolyomino*>(GrandCentralDispatch::Request<IActiveObjectManager, IActiveObject*>());
  if (!piece) {
    Host::Log::Warning("HighlightSelectedBase: There is no selected game piece.");
    return;
  }
  const Cells cells = piece->GetPolyomino() ? piece->GetPolyomino()->PointsList() : Cells{};
  if (highlight) {
    lastHighlightedGridPoints = cells;
    GrandCentralDispatch::Broadcast<IHighlightOverlayTiles, Cells, int>(cells, 0);
    AddListener();
  } else {
    // The cells the piece covers now; the stored cells and a pending listener stay as they are.
    GrandCentralDispatch::Broadcast<IUnhighlightOverlayTiles, Cells>(cells);
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightSelectedBase)
