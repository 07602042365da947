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

template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  if (j.contains(key) && !j.at(key).is_null()) out = j.at(key).get<T>();
}

void ReadDirection(const nlohmann::json& j, const char* key, Direction& out) {
  if (!j.contains(key)) return;
  const auto& v = j.at(key);
  if (v.is_number_integer()) {
    out = static_cast<Direction>(v.get<int>());
  } else if (!v.is_string() || !EnumFromText(v.get<std::string>(), out)) {
    throw nlohmann::json::other_error::create(501, std::string("unknown direction in '") + key + "'", &v);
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
      nlohmann::json one = {{"d", d}};
      Direction value = Direction::NONE;
      ReadDirection(one, "d", value);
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
