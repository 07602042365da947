// JSON forms of the puzzle records. Missing keys keep their defaults; a key of the wrong type throws,
// which the resource loader reports with the file name. The overlay settings alone are read leniently
// (a look, not the puzzle: a bad colour is logged and the default drawn).
#include <nlohmann/json.hpp>

#include "board/play/PuzzleAsset.h"
#include "framework/DirectionFromText.h"
#include "host/resources/Resources.h"

namespace Velmora::Logic::Iso::Puzzle {

// Authored forms of the placement records (saves have their own reader and writer).
void from_json(const nlohmann::json& j, CellLocation& l);
void from_json(const nlohmann::json& j, PlacementData& p);
namespace {

// A wrong type names its key on the way out; nested reads add their own, giving "placement.location.x: ...".
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  if (!j.contains(key) || j.at(key).is_null()) return;
  try {
    out = j.at(key).get<T>();
  } catch (const nlohmann::json::exception& e) {
    std::string what = e.what();
    // Keep the innermost library text once: "[json.exception.type_error.302] type must be ...".
    if (const auto bracket = what.find("] "); bracket != std::string::npos && what.starts_with("[json."))
      what = what.substr(bracket + 2);
    // Our own nesting (501) continues a path of keys; anything else is the reason after the key.
    const char* joint = e.id == 501 ? "." : ": ";
    throw nlohmann::json::other_error::create(501, std::string(key) + joint + what, &j);
  }
}

void ReadDirection(const nlohmann::json& j, const char* key, Direction& out) {
  if (!j.contains(key)) return;
  const auto& v = j.at(key);
  if (v.is_number_integer()) {
    const auto number = v.get<long long>();
    if (number < static_cast<int>(Direction::NONE) || number > static_cast<int>(Direction::DOWN_RIGHT))
      throw nlohmann::json::other_error::create(501, std::string(key) + ": no direction has the number " +
                                                         std::to_string(number), &v);
    out = static_cast<Direction>(number);
  } else if (!v.is_string() || !EnumFromText(v.get<std::string>(), out)) {
    throw nlohmann::json::other_error::create(501, std::string(key) + ": unknown direction", &v);
  }
}

void RequireObject(const nlohmann::json& j, const char* what) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object", &j);
}

}  // namespace

void from_json(const nlohmann::json& j, CellLocation& l) {
  RequireObject(j, "a cell location");
  Read(j, "x", l.x);
  Read(j, "y", l.y);
  if (!l.IsWithinBoardRange())
    throw nlohmann::json::out_of_range::create(
        406, "(" + std::to_string(l.x) + ", " + std::to_string(l.y) + ") is beyond any board", &j);
}

void from_json(const nlohmann::json& j, PlacementData& p) {
  RequireObject(j, "a placement");
  Read(j, "gridName", p.gridName);
  Read(j, "location", p.location);
  ReadDirection(j, "direction", p.direction);
  Read(j, "stackPosition", p.stackPosition);
}

void from_json(const nlohmann::json& j, SolveCondition& c) {
  RequireObject(j, "a solve condition");
  Read(j, "puzzlePiece", c.puzzlePiece);
  Read(j, "name", c.name);
  Read(j, "location", c.location);
  ReadDirection(j, "direction", c.direction);
  Read(j, "stackPosition", c.stackPosition);
  Read(j, "matchName", c.matchName);
  Read(j, "matchPosition", c.matchPosition);
  Read(j, "matchRotation", c.matchRotation);
  c.alternateDirections.clear();
  if (j.contains("alternateDirections"))
    for (const auto& d : j.at("alternateDirections")) {
      nlohmann::json one = {{"alternateDirections", d}};
      Direction value = Direction::NONE;
      ReadDirection(one, "alternateDirections", value);
      c.alternateDirections.push_back(value);
    }
}

void from_json(const nlohmann::json& j, PuzzlePiece& p) {
  RequireObject(j, "a puzzle piece");
  Read(j, "id", p.id);
  Read(j, "prefab", p.prefab);
  Read(j, "refName", p.refName);
  Read(j, "shelfSortOrder", p.shelfSortOrder);
  Read(j, "prePlaced", p.prePlaced);
  Read(j, "seeThrough", p.seeThrough);
  Read(j, "isRotatable", p.isRotatable);
  Read(j, "isRemovable", p.isRemovable);
  Read(j, "isMovable", p.isMovable);
  Read(j, "placement", p.placement);
  Read(j, "includeInRemoveExtras", p.includeInRemoveExtras);
  Read(j, "textHints", p.textHints);
}

void from_json(const nlohmann::json& j, EnvironmentPiece& p) {
  RequireObject(j, "an environment piece");
  Read(j, "prefab", p.prefab);
  Read(j, "refName", p.refName);
  Read(j, "placement", p.placement);
}

void from_json(const nlohmann::json& j, GamePieceSettings& s) {
  RequireObject(j, "the game piece settings");
  Read(j, "seeThroughEnvironmentPieces", s.seeThroughEnvironmentPieces);
  Read(j, "environmentSeeThroughAlpha", s.environmentSeeThroughAlpha);
  Read(j, "puzzlePieceSeeThroughAlpha", s.puzzlePieceSeeThroughAlpha);
}

void from_json(const nlohmann::json& j, PuzzleAsset& a) {
  RequireObject(j, "a puzzle");
  Read(j, "puzzleName", a.puzzleName);
  Read(j, "sceneName", a.sceneName);
  Read(j, "gameBoard", a.gameBoard);
  Read(j, "nextPuzzlePieceID", a.nextPuzzlePieceID);
  if (j.contains("overlaySettings")) {
    const std::string& path = Host::Resources::ReadingPath();
    const std::string source = path.empty() ? "Puzzle '" + a.puzzleName + "'" : "Resource '" + path + "'";
    ReadGridOverlaySettings(j.at("overlaySettings"), source, a.overlaySettings);
  }
  Read(j, "gamePieceSettings", a.gamePieceSettings);
  Read(j, "environmentPieces", a.environmentPieces);
  Read(j, "puzzlePieces", a.puzzlePieces);
  Read(j, "solveConditions", a.solveConditions);
  Read(j, "altSolveConditions", a.altSolveConditions);
}

}  // namespace Velmora::Logic::Iso::Puzzle
