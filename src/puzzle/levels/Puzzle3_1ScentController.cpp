// Puzzle 3-1's scent feedback: gathering, matching, and the flashing of what lacks its partner.
#include "puzzle/levels/Puzzle3_1ScentController.h"

#include <algorithm>

#include "board/grid/GridKeys.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/objects/Handle.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/levels/IScentSource.h"
#include "puzzle/levels/IScentTag.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;

namespace {

// A null sprite is skipped, so callers can pass tag->Sprite() or source->Sprite() straight in
// without testing it first.
void SetAlpha(Host::Sprite* sprite, float alpha) {
  if (sprite) sprite->color.a = alpha;
}

// Compares the squared distance, which saves the root: 1e-10 squared means closer than 0.00001 on
// the grid. A gap of 0.001 gives 0.000001 and counts as another position.
bool SamePosition(Host::Vector2 a, Host::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

// Only compares the address with the tracker's list and never reads through the marker, so it may
// be asked about a pointer whose object is already gone.
template <class T>
bool IsLive(T* marker) {
  const auto& live = InstancesTracker<T>::Instances();
  return std::find(live.begin(), live.end(), marker) != live.end();
}

}  // namespace

// A missing name becomes an empty string, which ShowSourceImage takes as "leave the image alone".
void from_json(const nlohmann::json& j, ScentSpriteDirectionConfig& c) {
  c.defaultSprite = j.value("defaultSprite", std::string());
  c.matchedSprite = j.value("matchedSprite", std::string());
}

void from_json(const nlohmann::json& j, ScentSpriteConfig& c) {
  // Mended: any number was cast in, past the enum's values. A name or a number of its table only.
  const auto readEnum = [&j](const char* key, auto& out) {
    // An absent key is no error: the field keeps the value it already had. Only a key that is
    // present but unreadable throws, and the message then gives the key, the value and the
    // accepted names. A number with a fraction part, such as 1.0, is not an integer to the JSON
    // library and is refused too.
    const auto found = j.find(key);
    if (found == j.end()) return;
    const auto& names = EnumNamesOf(out);
    const bool known = found->is_string() ? names.FromText(found->get<std::string>(), out)
                                          : found->is_number_integer() && names.FromNumber(found->get<std::int64_t>(), out);
    if (!known)
      throw nlohmann::json::type_error::create(
          302, std::string("unknown ") + key + " " + found->dump() + " (one of " + names.NameList() + ")", &j);
  };
  readEnum("type", c.type);
  readEnum("locationType", c.locationType);
  if (j.contains("nearConfig")) c.nearConfig = j["nearConfig"].get<ScentSpriteDirectionConfig>();
  if (j.contains("farConfig")) c.farConfig = j["farConfig"].get<ScentSpriteDirectionConfig>();
}

void Puzzle3_1ScentController::Describe(Host::ComponentSchema<Puzzle3_1ScentController>& s) {
  s.Field("scentSpriteConfigs", &Puzzle3_1ScentController::scentSpriteConfigs)
      .Method("UpdateScentTagsAndSources", &Puzzle3_1ScentController::UpdateScentTagsAndSources);
}

// Each facing changes one coordinate by one: UP and DOWN move along x, LEFT and RIGHT along y.
// From (2, 5), UP leads to (3, 5), RIGHT to (2, 4), DOWN to (1, 5) and LEFT to (2, 6).
Host::Vector2 Puzzle3_1ScentController::GetMatchingPosition(Host::Vector2 point, Direction dir) {
  switch (dir) {
    case Direction::UP: return {point.x + 1, point.y};
    case Direction::RIGHT: return {point.x, point.y - 1};
    case Direction::DOWN: return {point.x - 1, point.y};
    case Direction::LEFT: return {point.x, point.y + 1};
    default: return point;
  }
}

// Gives the opposite facing, and NONE for anything else. As GetMatchingPosition then returns the
// point itself, a tag without a facing can only pair with a source facing NONE in its own cell.
Direction Puzzle3_1ScentController::GetMatchingDirection(Direction dir) {
  switch (dir) {
    case Direction::UP: return Direction::DOWN;
    case Direction::RIGHT: return Direction::LEFT;
    case Direction::DOWN: return Direction::UP;
    case Direction::LEFT: return Direction::RIGHT;
    default: return Direction::NONE;
  }
}

void Puzzle3_1ScentController::Init() {
  // A second call does nothing, so no listener is registered twice and one event leads to one
  // Refresh per listener.
  if (listening_) return;
  listening_ = true;
  Bus::RegisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &Puzzle3_1ScentController::OnIsoGridAction});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &Puzzle3_1ScentController::OnPersistentTargetChanged});
  Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &Puzzle3_1ScentController::OnGameStateEvent});
}

void Puzzle3_1ScentController::OnDestroy() {
  // Without an earlier Init there is nothing to take off. The three calls below mirror those in
  // Init, message types and method alike; a listener added there needs its counterpart here.
  if (!listening_) return;
  listening_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &Puzzle3_1ScentController::OnIsoGridAction});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &Puzzle3_1ScentController::OnPersistentTargetChanged});
  Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &Puzzle3_1ScentController::OnGameStateEvent});
}

void Puzzle3_1ScentController::OnGameStateEvent(GameState state) {
  if (state == GameState::Start) Refresh();
}

// The order is fixed: gathering fills the six active lists and the check empties them again while
// pairing. A check without a fresh gathering would find no markers and clear all flashing.
void Puzzle3_1ScentController::Refresh() {
  GetActiveTagsAndSources();
  CheckForMismatches();
}

void Puzzle3_1ScentController::GetActiveTagsAndSources() {
  activeLeanTags.clear();
  activeStandTags.clear();
  activeFloorTags.clear();
  activeLeanSources.clear();
  activeStandSources.clear();
  activeFloorSources.clear();
  // Copies: ResetSprites may not touch the trackers, but nothing here should lean on that.
  const std::vector<IScentTag*> tags = InstancesTracker<IScentTag>::Instances();
  // A tag counts only while it belongs to a placed piece. Tags that are skipped are not reset here
  // either.
  for (IScentTag* tag : tags) {
    const auto* piece = tag->PuzzlePiece();
    if (!piece || !piece->IsPlaced()) continue;
    switch (tag->LocationType()) {
      case ScentLocationType::Lean: activeLeanTags.push_back(tag); break;
      case ScentLocationType::Stand: activeStandTags.push_back(tag); break;
      // Every location type other than Lean and Stand falls into the floor group.
      // GetSourceMatching falls back the same way, so a tag is looked up in the group its sources
      // were put in.
      default: activeFloorTags.push_back(tag); break;
    }
    // Reset comes before the check, which sets opacity, images and drawing order; done afterwards
    // it could undo them.
    tag->ResetSprites();
  }
  const std::vector<IScentSource*> sources = InstancesTracker<IScentSource>::Instances();
  for (IScentSource* source : sources) {
    const auto* piece = source->PuzzlePiece();
    // Unlike a tag, a source with no piece at all is active. Only a source whose piece is not
    // placed is left out.
    if (piece && !piece->IsPlaced()) continue;
    switch (source->LocationType()) {
      case ScentLocationType::Lean: activeLeanSources.push_back(source); break;
      case ScentLocationType::Stand: activeStandSources.push_back(source); break;
      default: activeFloorSources.push_back(source); break;
    }
    source->ResetSprites();
  }
}

void Puzzle3_1ScentController::CheckForMismatches() {
  // The running flash is stopped before a new one starts, otherwise two loops would write the same
  // opacities at different moments.
  if (flashRoutine_) StopCoroutine(flashRoutine_);
  flashRoutine_ = {};
  flashingTags.clear();
  flashingSources.clear();
  CheckGroup(activeLeanTags, activeLeanSources);
  CheckGroup(activeStandTags, activeStandSources);
  CheckGroup(activeFloorTags, activeFloorSources);
  // Started even with nothing to flash; the next check replaces it.
  flashRoutine_ = StartCoroutine(FlashSprites());
}

// Uses up both lists. Each pass removes the front tag, so the first loop ends, and the sources
// still left are those no tag claimed. Both lists must be of one location type: GetSourceMatching
// picks its list by the tag's type, and the erase below relies on finding the source in `sources`.
void Puzzle3_1ScentController::CheckGroup(std::vector<IScentTag*>& tags, std::vector<IScentSource*>& sources) {
  while (!tags.empty()) {
    IScentTag* tag = tags.front();
    if (IScentSource* source = GetSourceMatching(tag->Position(), tag->GetDirection(), tag->LocationType())) {
      // Pairing goes by cell and facing alone, so a source with another scent is claimed as well
      // and shows as a clash, not as a missing partner.
      if (tag->Type() == source->Type()) HandleMatch(tag, source);
      else HandleTagAndSourceClashing(tag, source);
      // One source serves one tag: the tags earlier in the list win.
      sources.erase(std::find(sources.begin(), sources.end(), source));
    } else {
      HandleTagMissingMatch(tag);
    }
    tags.erase(tags.begin());
  }
  while (!sources.empty()) {
    IScentSource* source = sources.front();
    // An unclaimed source is shown in full with its default image and flashes only when blocked.
    // Having no tag is no mismatch in itself.
    SetAlpha(source->Sprite(), 1);
    ShowSourceImage(source, false);
    if (IsBlocked(source)) flashingSources.push_back(source);
    sources.erase(sources.begin());
  }
}

// A tag at (2, 3) facing UP looks at (3, 3) and needs a source there facing DOWN. The first such
// source in the list is taken; null means that none faces back.
IScentSource* Puzzle3_1ScentController::GetSourceMatching(Host::Vector2 position, Direction direction,
                                                          ScentLocationType locationType) const {
  const Host::Vector2 facing = GetMatchingPosition(position, direction);
  const Direction wanted = GetMatchingDirection(direction);
  const auto& list = locationType == ScentLocationType::Stand  ? activeStandSources
                     : locationType == ScentLocationType::Lean ? activeLeanSources
                                                               : activeFloorSources;
  for (IScentSource* source : list)
    if (SamePosition(source->Position(), facing) && source->GetDirection() == wanted) return source;
  return nullptr;
}

bool Puzzle3_1ScentController::TryGetSourceSpriteFor(IScentSource* source, bool match, std::string& spriteName) {
  // The first entry with the source's scent and location type decides, so a later duplicate is
  // never reached.
  for (const auto& config : scentSpriteConfigs) {
    if (config.type != source->Type() || config.locationType != source->LocationType()) continue;
    const Direction d = source->GetDirection();
    // UP and LEFT, the facings that raise a coordinate in GetMatchingPosition, use the far images;
    // every other facing uses the near ones.
    const ScentSpriteDirectionConfig& images = d == Direction::UP || d == Direction::LEFT ? config.farConfig : config.nearConfig;
    spriteName = match ? images.matchedSprite : images.defaultSprite;
    return true;
  }
  // Mended: a source without an entry found no image (an error at every board change); it keeps the
  // image it shows, and the missing entry is reported once.
  if (reportedWithoutSprite_.insert(source).second)
    Host::Log::ErrorFormat("No scent sprite config for a {0} {1} source; it keeps its image.", ToText(source->Type()),
                           ToText(source->LocationType()));
  return false;
}

// The sprite is tested first, so a source without one is neither looked up nor reported as lacking
// an entry.
void Puzzle3_1ScentController::ShowSourceImage(IScentSource* source, bool match) {
  Host::Sprite* sprite = source->Sprite();
  std::string name;
  if (sprite && TryGetSourceSpriteFor(source, match, name) && !name.empty()) sprite->SetSprite(name);
}

bool Puzzle3_1ScentController::IsBlocked(IScentSource* source) {
  if (!puzzlePieces) {
    // Asked once it is there; until then blocked sources are not detected.
    if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return false;
    // The list is requested once and then kept. Later calls reread only whether each piece still
    // exists and is placed.
    puzzlePieces.emplace();
    for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
      puzzlePieces->emplace_back(piece);
  }
  const Host::Vector2 facing = GetMatchingPosition(source->Position(), source->GetDirection());
  // Truncation toward zero: a facing cell between -1 and 0 counts as 0.
  const Logic::Iso::CellCoord cell{static_cast<int>(facing.x), static_cast<int>(facing.y)};
  for (const auto& handle : *puzzlePieces) {
    const IsoPolyomino* piece = handle.Get();
    // A source at (4, 2) facing LEFT faces (4, 3); one placed piece with a point at (4, 3) is
    // enough to block it. Destroyed pieces, unplaced ones and those without a polyomino are passed
    // over.
    if (!piece || !piece->IsPlaced() || !piece->GetPolyomino()) continue;
    const auto& points = piece->GetPolyomino()->Points();
    if (std::find(points.begin(), points.end(), cell) != points.end()) return true;
  }
  return false;
}

void Puzzle3_1ScentController::HandleMatch(IScentTag* tag, IScentSource* source) {
  Host::Sprite* tagSprite = tag->Sprite();
  Host::Sprite* sourceSprite = source->Sprite();
  SetAlpha(tagSprite, tag->MatchedAlpha());
  // The floor mark is drawn just under its source.
  if (tag->LocationType() == ScentLocationType::Floor && tagSprite && sourceSprite)
    tagSprite->sortingOrder = sourceSprite->sortingOrder - 1;
  SetAlpha(sourceSprite, 1);
  ShowSourceImage(source, true);
  // Lifts the source to at least the tag's order: with the tag at 7 and the source at 5, the
  // source becomes 7. After the floor case above, the tag is already one below, so nothing changes
  // here.
  if (tagSprite && sourceSprite && sourceSprite->sortingOrder < tagSprite->sortingOrder) sourceSprite->sortingOrder = tagSprite->sortingOrder;
}

// Both sides flash, and the source shows its default image although a tag faces it.
void Puzzle3_1ScentController::HandleTagAndSourceClashing(IScentTag* tag, IScentSource* source) {
  SetAlpha(tag->Sprite(), tag->UnmatchedAlpha());
  flashingTags.push_back(tag);
  SetAlpha(source->Sprite(), 1);
  ShowSourceImage(source, false);
  flashingSources.push_back(source);
}

// Only the tag is affected, as there is no source to change.
void Puzzle3_1ScentController::HandleTagMissingMatch(IScentTag* tag) {
  SetAlpha(tag->Sprite(), tag->UnmatchedAlpha());
  flashingTags.push_back(tag);
}

// Never returns by itself; CheckForMismatches stops it. It waits only between the loops over the
// flashing lists, so those lists can be cleared and refilled while it is suspended.
Host::Routine Puzzle3_1ScentController::FlashSprites() {
  // Markers are checked against the trackers at each phase: a piece destroyed since the check is skipped.
  while (true) {
    for (IScentTag* tag : flashingTags)
      if (IsLive(tag)) SetAlpha(tag->Sprite(), 0);
    for (IScentSource* source : flashingSources)
      if (IsLive(source)) SetAlpha(source->Sprite(), 1);
    co_yield Host::Wait::Seconds(FlashingEffectTime);
    // The second half of a one-second cycle: tags return to their unmatched opacity, not to 1,
    // while the sources vanish.
    for (IScentTag* tag : flashingTags)
      if (IsLive(tag)) SetAlpha(tag->Sprite(), tag->UnmatchedAlpha());
    for (IScentSource* source : flashingSources)
      if (IsLive(source)) SetAlpha(source->Sprite(), 0);
    co_yield Host::Wait::Seconds(FlashingEffectTime);
  }
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle3_1ScentController)
