#include "commands/SequencerCommandShowIndicatorArrowForShelfPiece.h"

#include "board/grid/IsoPolyomino.h"
#include "commands/IndicatorArrowOnBus.h"
#include "framework/DirectionFromText.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "hud/IndicatorArrow.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"

using Velmora::Direction;
using Velmora::GrandCentralDispatch;
using Velmora::Commands::IndicatorArrowOnBus;
using Velmora::UI::ArrowType;
using Velmora::UI::IndicatorArrow;
using Velmora::UI::PuzzlePieceShelf;
using Velmora::UI::PuzzlePieceShelfCellView;

void SequencerCommandShowIndicatorArrowForShelfPiece::Start() {
  // Stays active: the line's sequence keeps running until the line is left. Both count texts end
  // without a closing parenthesis; that is their wording.
  if (ParameterCount() < 2) {
    LogError("Too few parameters. Expected (string pieceToIndicate, string directionOfArrow");
    return;
  }
  if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected (string pieceToIndicate, string directionOfArrow");
    return;
  }
  const std::string pieceToIndicate = GetParameter(0);
  const auto direction = GetEnumValueFromString<Direction>(GetParameter(1), Direction::ANY);
  if (!GrandCentralDispatch::IsRequestRegistered<PuzzlePieceShelf>()) {
    LogError("No piece shelf in the scene; {0}({1}) shows nothing.", SequencerCommandName(), GetParameters());
    return;
  }
  PuzzlePieceShelf* shelf = GrandCentralDispatch::Request<PuzzlePieceShelf>();
  // Scrolls the shelf first when the piece is out of view; a piece not on the shelf is quietly nothing.
  PuzzlePieceShelfCellView* cell = shelf ? shelf->GetCellViewByName(pieceToIndicate) : nullptr;
  if (!cell) return;
  if (IndicatorArrow* arrow = IndicatorArrowOnBus(*this, "shows nothing"))
    arrow->ShowArrow(cell->gameObject(), direction, true, ArrowType::Red);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandShowIndicatorArrowForShelfPiece)
