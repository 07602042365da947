/*
 * Turns a command's parameters into grid cells. The count picks the form: one parameter is a piece
 * name looked up through GrandCentralDispatch, two are the x and y of a cell. Each failure is
 * logged here and answered with nullopt, so a caller needs no message of its own.
 */
#include "commands/OverlayCellsParameter.h"

#include <climits>
#include <string>

#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommand.h"

namespace Velmora::Commands {

using Logic::Iso::IsoPolyomino;

std::optional<OverlayCells> ReadOverlayCells(const Host::SequencerCommand& command, std::string_view commandName,
                                             std::string_view verb) {
  if (command.ParameterCount() == 0) {
    Host::Log::ErrorFormat("Too few parameters: {0}()", commandName);
    return std::nullopt;
  }
  if (command.ParameterCount() > 2) {
    Host::Log::ErrorFormat("More parameters than expected: {0}({1})", commandName, command.GetParameters());
    return std::nullopt;
  }
  if (command.ParameterCount() == 2) {
    // The smallest int marks a coordinate that is not an integer.
    const int x = command.GetParameterAsInt(0, INT_MIN);
    const int y = command.GetParameterAsInt(1, INT_MIN);
    // INT_MIN itself therefore cannot be given as a coordinate, while other negative values such
    // as (-1, 3) pass. No check against the board's bounds is made here.
    if (x == INT_MIN || y == INT_MIN) {
      Host::Log::ErrorFormat("Unable to parse grid coordinates in {0}", commandName);
      return std::nullopt;
    }
    // The true sets isSingleCell, which is what tells this result from that of a piece covering
    // just one cell.
    return OverlayCells{{Logic::Iso::CellCoord{x, y}}, true};
  }
  const std::string pieceName = command.GetParameter(0);
  if (pieceName.empty()) {
    Host::Log::ErrorFormat("Empty game piece name sent to {0}", commandName);
    return std::nullopt;
  }
  // No board in the scene finds no piece either.
  IsoPolyomino* piece = nullptr;
  if (GrandCentralDispatch::IsRequestRegistered<IsoPolyomino, std::string, IsoPolyomino*>())
    piece = GrandCentralDispatch::Request<IsoPolyomino, std::string, IsoPolyomino*>(pieceName);
  if (!piece) {
    Host::Log::ErrorFormat("Unable to find game piece named \"{0}\" in {1}", pieceName, commandName);
    return std::nullopt;
  }
  if (!piece->IsPlaced()) {
    Host::Log::WarningFormat("Attempted to {0} non-placed game piece \"{1}\" in {2}", verb, pieceName, commandName);
    return std::nullopt;
  }
  OverlayCells result;
  // A placed piece without a polyomino gives a result with an empty cell list, which is not the
  // same as nullopt.
  if (piece->GetPolyomino()) result.cells = piece->GetPolyomino()->PointsList();
  return result;
}

}  // namespace Velmora::Commands
