// Scent markers and the matching of puzzle 3-1: facings that turn with the piece, and what the
// matcher shows for matches, clashes, missing and blocked sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/GridKeys.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/sprites/Sprite.h"
#include "puzzle/levels/Puzzle3_1ScentController.h"
#include "puzzle/levels/PuzzlePieceScent.h"
#include "puzzle/levels/StationaryScentSource.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle;
using Velmora::Direction;
using Velmora::Logic::Iso::IsoPolyomino;
using Velmora::Logic::Iso::PuzzlePiecePolyomino;
using Bus = Velmora::GrandCentralDispatch;

// Runs the scent matcher by hand in a fresh world: a test builds pieces with markers and fixed
// sources, calls Check, then reads sprite alpha, image name, draw order and the matcher's two
// flashing lists. On the grid UP steps to x + 1, DOWN to x - 1, LEFT to y + 1 and RIGHT to y - 1,
// so a tag and a source pair up when each looks at the other's cell. The fixture also answers the
// matcher's request for the puzzle's pieces, from the vector that Piece fills.
class ScentTest : public Testing::WorldFixture {
 protected:
  ScentTest() {
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    // Capture starts empty so that a test can count the log lines it caused itself.
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
    matcher = world->CreateObject("Scents")->AddComponent<Puzzle3_1ScentController>();
    // Coffee gets no sprite config here; the test of a source without a config depends on that
    // gap.
    for (ScentType type : {ScentType::Fish, ScentType::Trash})
      for (ScentLocationType location : {ScentLocationType::Stand, ScentLocationType::Lean, ScentLocationType::Floor}) {
        const std::string base = ToText(type) + " " + ToText(location);
        // Fish at Stand gives "Fish Stand near", the same frame name that Source puts on a new
        // sprite, so an unmatched near source keeps the name it was made with.
        matcher->scentSpriteConfigs.push_back({type, location, {base + " near", base + " near matched"}, {base + " far", base + " far matched"}});
      }
    // The handler copies the vector as it stands when asked, so a piece made afterwards is missing
    // from a list already handed out.
    Bus::RegisterRequest<Velmora::Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>(
        Host::Delegate<std::vector<IsoPolyomino*>()>([this] { return pieces; }));
  }
  ~ScentTest() override {
    // The world goes first, so its objects are torn down while the bus registrations still stand.
    // The bus is cleaned after that because the request handler holds a pointer to this fixture.
    world.reset();
    Bus::Clean();
    Host::Log::SetCapture(false);
  }

  Host::Sprite* MakeSprite(Host::GameObject* parent, const std::string& frame, int order = 0) {
    Host::GameObject* object = world->CreateObject(frame);
    if (parent) object->transform().SetParent(&parent->transform(), false);
    auto* sprite = object->AddComponent<Host::Sprite>();
    sprite->SetSprite("Scents", frame);
    sprite->sortingOrder = order;
    return sprite;
  }
  PuzzlePiecePolyomino* Piece(const std::string& name, int x, int y, Direction facing = Direction::UP, bool placed = true) {
    Host::GameObject* object = world->CreateObject(name);
    auto* piece = object->AddComponent<PuzzlePiecePolyomino>();
    piece->GetPolyomino()->SetRoot({x, y});
    piece->currentDirection = facing;
    piece->SetIsPlaced(placed);
    // Recorded whether placed or not: the placed flag, not presence in the list, decides whether
    // the piece covers a cell.
    pieces.push_back(piece);
    return piece;
  }
  // A marker on the piece with the same offset in every orientation unless given four.
  PuzzlePieceScent* Mark(PuzzlePiecePolyomino* piece, bool isSource, ScentType type, ScentLocationType location,
                         Direction authored, std::vector<Host::Vector2> offsets = {{0, 0}}) {
    auto* scent = piece->gameObject()->AddComponent<PuzzlePieceScent>();
    scent->isSource = isSource;
    scent->type = type;
    scent->locationType = location;
    scent->defaultDirection = authored;
    // Exactly four offsets are taken in the order UP, RIGHT, DOWN, LEFT; with any other count the
    // first one serves all four orientations, so the list must not be empty. Each orientation gets
    // its own sprite object, drawn at order 5.
    for (int i = 0; i < 4; ++i)
      scent->scentConfigs.push_back({offsets[offsets.size() == 4 ? i : 0],
                                     Host::Handle<Host::Sprite>(MakeSprite(piece->gameObject(), ToText(type) + " tag", 5))});
    // Components added after the object woke wake at once in this world: the marker is registered.
    return scent;
  }
  // The default order 3 lies below the 5 of a marker's sprites, which lets a test see a source
  // being raised to its tag.
  StationaryScentSource* Source(ScentType type, ScentLocationType location, Host::Vector2 at, Direction facing, int order = 3) {
    Host::GameObject* object = world->CreateObject("Source");
    auto* source = object->AddComponent<StationaryScentSource>();
    source->type = type;
    source->locationType = location;
    source->position = at;
    source->direction = facing;
    // The image starts as the near one whatever the facing, so a far image seen later was put
    // there by the matcher.
    source->sprite = Host::Handle<Host::Sprite>(MakeSprite(object, ToText(type) + " " + ToText(location) + " near", order));
    return source;
  }
  void Check() { matcher->UpdateScentTagsAndSources(); }
  static float Alpha(const IScentTag* tag) { return tag->Sprite()->color.a; }
  static float Alpha(const IScentSource* source) { return source->Sprite()->color.a; }
  // A marker is both a tag and a source, so without this overload a call with a marker would be
  // ambiguous between the two above.
  static float Alpha(const PuzzlePieceScent* marker) { return marker->Sprite()->color.a; }
  // The cast picks the overload, and with it the list to search: a marker acting as a source is
  // looked up among the sources, otherwise among the tags.
  bool Flashing(PuzzlePieceScent* marker) const {
    return marker->isSource ? Flashing(static_cast<const IScentSource*>(marker)) : Flashing(static_cast<const IScentTag*>(marker));
  }
  static std::string Image(const IScentSource* source) { return source->Sprite()->CurrentSpriteName(); }
  bool Flashing(const IScentTag* tag) const {
    const auto& list = matcher->FlashingTags();
    return std::find(list.begin(), list.end(), tag) != list.end();
  }
  bool Flashing(const IScentSource* source) const {
    const auto& list = matcher->FlashingSources();
    return std::find(list.begin(), list.end(), source) != list.end();
  }

  // Owned by the world, so it is no longer valid once the destructor has reset the world.
  Puzzle3_1ScentController* matcher = nullptr;
  std::vector<IsoPolyomino*> pieces;
};

// The facing is the authored direction turned by as many clockwise quarter turns as the piece has
// made. With UP, RIGHT, DOWN, LEFT as 0 to 3, LEFT on a LEFT piece is 3 + 3 = 6, which wraps to 2,
// DOWN. UP_LEFT counts as LEFT, and NONE stays NONE.
TEST_F(ScentTest, MarkerFacingTurnsWithThePiece) {
  struct Case {
    Direction authored;
    Direction piece;
    Direction faces;
  };
  const Case cases[] = {
      {Direction::UP, Direction::LEFT, Direction::LEFT},     {Direction::LEFT, Direction::LEFT, Direction::DOWN},
      {Direction::RIGHT, Direction::DOWN, Direction::LEFT},  {Direction::UP, Direction::UP, Direction::UP},
      {Direction::NONE, Direction::RIGHT, Direction::NONE},  {Direction::UP, Direction::UP_LEFT, Direction::LEFT},
  };
  for (const Case& c : cases) {
    auto* piece = Piece("Crate", 0, 0, c.piece);
    // Four different offsets, so reading the wrong orientation cannot give the right position by
    // chance.
    auto* tag = Mark(piece, false, ScentType::Fish, ScentLocationType::Stand, c.authored, {{1, 0}, {0, 1}, {2, 0}, {0, 2}});
    EXPECT_EQ(tag->GetDirection(), c.faces) << ToText(c.authored) << " on " << ToText(c.piece);
    // Position and sprite follow the orientation even when the marker has no facing.
    const int index = c.piece == Direction::UP ? 0 : c.piece == Direction::RIGHT ? 1 : c.piece == Direction::DOWN ? 2 : 3;
    EXPECT_EQ(tag->Position(), tag->scentConfigs[static_cast<std::size_t>(index)].position);
    // Compares sprite objects, not frame names, since the four sprites of a marker share one name.
    EXPECT_EQ(tag->Sprite(), tag->scentConfigs[static_cast<std::size_t>(index)].sprite.Get());
  }
}

TEST_F(ScentTest, MatchShowsTheMatchedImageAndHidesStandingTagsButNotFloorMarks) {
  // A tag at (0, 0) facing UP looks at (1, 0) for a source facing DOWN.
  auto* stand = Mark(Piece("Crate", 0, 0), false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  auto* standSource = Source(ScentType::Fish, ScentLocationType::Stand, {1, 0}, Direction::DOWN);
  // LEFT looks from (0, 3) to (0, 4), and the source there faces RIGHT, back to (0, 3).
  auto* floor = Mark(Piece("Rug", 0, 3), false, ScentType::Trash, ScentLocationType::Floor, Direction::LEFT);
  auto* floorSource = Source(ScentType::Trash, ScentLocationType::Floor, {0, 4}, Direction::RIGHT, 7);
  Check();
  EXPECT_FLOAT_EQ(Alpha(stand), 0);
  EXPECT_EQ(Image(standSource), "Fish Stand near matched");
  EXPECT_FLOAT_EQ(Alpha(floor), 1);
  // The mark starts at order 5 and its source at 7, so the mark moves to 7 - 1 = 6 while the
  // source stays put. For floor pairs the tag is moved, for standing and leaning ones the source.
  EXPECT_EQ(floor->Sprite()->sortingOrder, 6) << "one step under its source";
  EXPECT_EQ(floorSource->sprite->sortingOrder, 7);
  EXPECT_EQ(Image(floorSource), "Trash Floor near matched");
  EXPECT_FALSE(Flashing(stand) || Flashing(floor) || Flashing(standSource) || Flashing(floorSource));
  // A source that faces UP or LEFT shows the far image.
  auto* far = Mark(Piece("Barrel", 5, 1), false, ScentType::Fish, ScentLocationType::Lean, Direction::DOWN);
  // DOWN looks from (5, 1) to (4, 1), and this source looks back with UP. It is made with the near
  // image, so the far one below shows that the matcher chose by facing.
  auto* farSource = Source(ScentType::Fish, ScentLocationType::Lean, {4, 1}, Direction::UP);
  Check();
  EXPECT_FLOAT_EQ(Alpha(far), 0);
  EXPECT_EQ(Image(farSource), "Fish Lean far matched");
  // A source drawn under its standing tag is raised to the tag's order.
  EXPECT_EQ(farSource->sprite->sortingOrder, 5);
}

// The two face each other in the same location group and differ only in type. That makes a clash
// rather than a missing source, so both flash and the source keeps its unmatched image.
TEST_F(ScentTest, ClashFlashesTagAndSourceInOppositePhase) {
  auto* tag = Mark(Piece("Crate", 0, 0), false, ScentType::Fish, ScentLocationType::Floor, Direction::UP);
  auto* source = Source(ScentType::Trash, ScentLocationType::Floor, {1, 0}, Direction::DOWN);
  Check();
  EXPECT_TRUE(Flashing(tag));
  EXPECT_TRUE(Flashing(source));
  EXPECT_EQ(Image(source), "Trash Floor near");
  // Phase A at once, phase B half a second later, and back.
  EXPECT_FLOAT_EQ(Alpha(tag), 0);
  EXPECT_FLOAT_EQ(Alpha(source), 1);
  // At 60 frames a second a phase lasts 30 frames; the 31st carries the clock past the switch. The
  // next 30 end at frame 61, just past the second switch at 60.
  Frames(31);
  // A flashing tag comes back at 0.8, not at full opacity, while the source returns to 1.
  EXPECT_FLOAT_EQ(Alpha(tag), 0.8f);
  EXPECT_FLOAT_EQ(Alpha(source), 0);
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(tag), 0);
  EXPECT_FLOAT_EQ(Alpha(source), 1);
}

TEST_F(ScentTest, EachSourceServesOneTagAndOnlyInItsOwnLocationGroup) {
  // Two tags facing the same source: the one registered first is matched, the other is missing.
  auto* first = Mark(Piece("Crate", 0, 0), false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  auto* second = Mark(Piece("Barrel", 2, 0), false, ScentType::Fish, ScentLocationType::Stand, Direction::DOWN);
  Source(ScentType::Fish, ScentLocationType::Stand, {1, 0}, Direction::DOWN);
  // Shares the cell (1, 0) with the source above, so position alone cannot tell them apart; the
  // facing decides which tag each one serves.
  Source(ScentType::Fish, ScentLocationType::Stand, {1, 0}, Direction::UP);
  // A leaning source facing back at a standing tag is not its source.
  auto* wrongGroup = Mark(Piece("Net", 0, 5), false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  // Type, cell and facing all fit the tag at (0, 5); the location group alone keeps them apart.
  Source(ScentType::Fish, ScentLocationType::Lean, {1, 5}, Direction::DOWN);
  Check();
  EXPECT_FALSE(Flashing(first));
  EXPECT_FALSE(Flashing(second)) << "the second source, facing UP at (1, 0), serves the tag at (2, 0) facing DOWN";
  EXPECT_TRUE(Flashing(wrongGroup));
  EXPECT_FLOAT_EQ(Alpha(wrongGroup), 0) << "phase A";

  // Same cell and facing as the Crate's tag but registered later, so on the next Check the Crate's
  // tag still gets the source and this one goes without.
  auto* third = Mark(Piece("Box", 0, 0), false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  Check();
  EXPECT_TRUE(Flashing(third)) << "its source went to the earlier tag";
  EXPECT_FALSE(Flashing(first));
}

TEST_F(ScentTest, MarkersOfPiecesOffTheBoardAreIgnored) {
  auto* shelved = Piece("Crate", 0, 0, Direction::UP, false);
  auto* tag = Mark(shelved, false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  auto* carried = Mark(shelved, true, ScentType::Trash, ScentLocationType::Stand, Direction::UP);
  // 0.3 and 0.4 are values the matcher does not write in these tests, so even a reset to full
  // opacity would show.
  tag->Sprite()->color.a = 0.3f;
  carried->Sprite()->color.a = 0.4f;
  Check();
  EXPECT_FLOAT_EQ(Alpha(tag), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(carried), 0.4f);
  EXPECT_TRUE(matcher->FlashingTags().empty());
  EXPECT_TRUE(matcher->FlashingSources().empty());
}

TEST_F(ScentTest, UnclaimedSourceFlashesOnlyWhenAPlacedPieceCoversItsFacingCell) {
  // The cell comes from cutting off the fraction: x is -0.5 + 1 = 0.5, which becomes 0, the
  // Crate's column.
  auto* blocked = Source(ScentType::Fish, ScentLocationType::Stand, {-0.5f, 2}, Direction::UP);  // faces (0.5, 2) -> cell (0, 2)
  auto* open = Source(ScentType::Trash, ScentLocationType::Lean, {3, 3}, Direction::LEFT);  // faces (3, 4)
  // Rounding down would give -1 here and miss the Barrel at (0, 0).
  auto* edge = Source(ScentType::Trash, ScentLocationType::Floor, {-0.5f, 0}, Direction::NONE);  // faces itself -> cell (0, 0)
  // The matcher takes the puzzle's pieces once, on first use: all of them, on the board or not.
  auto* crate = Piece("Crate", 0, 2, Direction::UP, false);
  auto* barrel = Piece("Barrel", 0, 0, Direction::UP, false);
  Piece("Shelved", 3, 4, Direction::UP, false);
  Check();
  EXPECT_TRUE(matcher->FlashingSources().empty()) << "an empty board: every source steady";
  // The image follows the facing even for a source without a tag: LEFT turns the near image it was
  // made with into the far one.
  EXPECT_EQ(Image(open), "Trash Lean far");
  EXPECT_FLOAT_EQ(Alpha(open), 1);
  // The list of pieces is already taken, so the change below shows that the placed flag is read
  // afresh on each Check.
  crate->SetIsPlaced(true);
  barrel->SetIsPlaced(true);
  Check();
  EXPECT_TRUE(Flashing(blocked));
  EXPECT_TRUE(Flashing(edge)) << "a facing cell between -1 and 0 is truncated to 0";
  EXPECT_FALSE(Flashing(open)) << "a piece that is not placed covers nothing";
}

TEST_F(ScentTest, TurningATaggedPieceMakesAndBreaksAMatch) {
  auto* piece = Piece("Crate", 2, 2);
  // Authored facing UP, offset (0, 0) when UP and (0, 1) when turned RIGHT.
  auto* tag = Mark(piece, false, ScentType::Fish, ScentLocationType::Stand, Direction::UP, {{0, 0}, {0, 1}, {0, 0}, {0, 0}});
  Source(ScentType::Fish, ScentLocationType::Stand, {2, 2}, Direction::LEFT);  // wants a tag at (2, 3) facing RIGHT
  Check();
  // While the piece is UP, the tag at (2, 2) looks at (3, 2), where no source stands.
  EXPECT_TRUE(Flashing(tag));
  piece->currentDirection = Direction::RIGHT;
  Bus::Broadcast<Velmora::Logic::Iso::IIsoGrid, IsoPolyomino*, Velmora::Logic::Iso::IISoGridAction>(piece, {});
  EXPECT_TRUE(Flashing(tag)) << "no refresh before Init";
  matcher->Init();
  // The same broadcast as before, now heard. The tag has moved to (2, 3) and looks RIGHT at (2,
  // 2), where the source looks back.
  Bus::Broadcast<Velmora::Logic::Iso::IIsoGrid, IsoPolyomino*, Velmora::Logic::Iso::IISoGridAction>(piece, {});
  EXPECT_FALSE(Flashing(tag));
  // Alpha 0 alone would prove little, as a flashing tag is also at 0 in phase A; the list checked
  // above tells the two apart.
  EXPECT_FLOAT_EQ(Alpha(tag), 0);
}

TEST_F(ScentTest, SourceWithoutSpriteConfigKeepsItsImageAndIsReportedOnce) {
  // Facing UP calls for a far image, but with no config to take it from the near one stays.
  auto* coffee = Source(ScentType::Coffee, ScentLocationType::Stand, {4, 4}, Direction::UP);
  Check();
  // The second pass meets the same gap again and must not add a second report.
  Check();
  EXPECT_EQ(Image(coffee), "Coffee Stand near");
  std::size_t reports = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text == "No scent sprite config for a Coffee Stand source; it keeps its image.") ++reports;
  EXPECT_EQ(reports, 1u);
}

TEST_F(ScentTest, FixedSourceSwitchedOffStaysOutOfMatching) {
  auto* tag = Mark(Piece("Crate", 0, 0), false, ScentType::Fish, ScentLocationType::Stand, Direction::UP);
  auto* source = Source(ScentType::Fish, ScentLocationType::Stand, {1, 0}, Direction::DOWN);
  // Switching the source off takes it out of matching, and switching it on again does not bring it
  // back. The pair would otherwise match, so the tag flashes as one without a source.
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  Check();
  EXPECT_TRUE(Flashing(tag));
}

}  // namespace
