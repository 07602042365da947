// Board action sounds by surface, the turn-then-place rule and the drag slide sound.
#include <gtest/gtest.h>

#include "audio/PlayerActionSFXController.h"
#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/play/IsoDragController.h"
#include "board/play/IsoPuzzleEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/audio/SoundGroups.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using Bus = Velmora::GrandCentralDispatch;
using Velmora::PlayerAction;
using Velmora::Input::GestureState;
using Velmora::Puzzle::PuzzleBoardSurfaceType;
namespace Iso = Velmora::Logic::Iso;

// Each test feeds the controller through bus broadcasts or a direct table build, then reads the
// result from the audio log. The expected values are therefore sound group names in the order they
// were started.
class PlayerActionSounds : public Testing::WorldFixture {
 protected:
  PlayerActionSounds() {
    // The reset has to come before the component is created: handlers left on the static bus by an
    // earlier test go, while those of the new controller stay.
    Bus::Init();
    // The board's groups as the game's catalogue has them (the shared fixture catalogue lacks them).
    EXPECT_TRUE(Host::AudioCatalogue::Load("Audio/BoardSounds"));
    sfx = world->CreateObject("Board Sounds")->AddComponent<Velmora::TolvennsPuzzle::Audio::PlayerActionSFXController>();
  }
  // A derived destructor body runs before the base destructor, so the bus is reset while the
  // fixture's world still exists.
  ~PlayerActionSounds() override { Bus::Init(); }
  // The piece is null, so these tests cover what the controller does with the action alone.
  static void Perform(PlayerAction action) {
    Bus::Broadcast<Iso::Puzzle::IPerformedPlayerAction, PlayerAction, Iso::IsoPolyomino*>(action, nullptr);
  }
  static void Drag(GestureState state) { Bus::Broadcast<Iso::IsoDragController, GestureState>(state); }
  static void Moved() { Bus::Broadcast<Iso::IIsoGrid, Iso::IsoPolyomino*, Iso::IISoGridAction>(nullptr, Iso::IISoGridAction::Move); }
  // The groups started since the last call, in order.
  static std::vector<std::string> Played() {
    // The prefix is 19 characters long, so the name starts at index 19 and runs to the next quote:
    // "SoundGroups: Play 'Sand Impact' ..." gives "Sand Impact". A change to the log wording
    // breaks this parsing.
    std::vector<std::string> out;
    for (const auto& line : Host::AudioLog::Matching("SoundGroups: Play '")) out.push_back(line.substr(19, line.find('\'', 19) - 19));
    // This empties the whole log, not just the matched lines, so anything else a test wants from
    // it must be read first.
    Host::AudioLog::Clear();
    return out;
  }

  Velmora::TolvennsPuzzle::Audio::PlayerActionSFXController* sfx = nullptr;
};

struct SurfaceCase {
  PuzzleBoardSurfaceType surface;
  std::vector<std::string> sounds;  // Place, PlaceAndSoftSelect, Remove, Rotate, then the silent ones
};

class BySurface : public PlayerActionSounds, public ::testing::WithParamInterface<SurfaceCase> {};

// Ten actions are sent but four names are expected. The comparison is exact, so a sound from any
// of the six silent actions would lengthen the list and fail the test.
TEST_P(BySurface, EachActionPlaysItsSurfacesSoundAndTheRestAreSilent) {
  // The table is built before the log is cleared, so nothing logged while building can count as a
  // played sound.
  sfx->BuildSoundTable(GetParam().surface);
  Host::AudioLog::Clear();
  for (PlayerAction a : {PlayerAction::Place, PlayerAction::PlaceAndSoftSelect, PlayerAction::Remove, PlayerAction::Rotate,
                         PlayerAction::Stack, PlayerAction::Unstack, PlayerAction::SoftSelect, PlayerAction::HardSelect,
                         PlayerAction::Select, PlayerAction::PlaceAndHardSelect}) {
    Perform(a);
    Frame();  // a new instant, so the place after the turn is not silenced
  }
  EXPECT_EQ(Played(), GetParam().sounds) << ToText(GetParam().surface);
}

// The last case casts 7 to the surface type and expects the same four names as SandBoard, which
// pins sand as the result for that value.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, BySurface,
    ::testing::Values(SurfaceCase{PuzzleBoardSurfaceType::HardBoard,
                                  {"Shell Tile Drop Onto Rock", "Shell Tile Drop Onto Rock", "Shell Tile Pick Up", "Tile Slide On Hard Surface Fast"}},
                      SurfaceCase{PuzzleBoardSurfaceType::SandBoard, {"Sand Impact", "Sand Impact", "Sand Pick Up", "Object Move In Sand"}},
                      SurfaceCase{static_cast<PuzzleBoardSurfaceType>(7), {"Sand Impact", "Sand Impact", "Sand Pick Up", "Object Move In Sand"}}));

TEST_F(PlayerActionSounds, ARotateAndAPlaceInOneFrameSoundOnlyTheTurn) {
  sfx->BuildSoundTable(PuzzleBoardSurfaceType::HardBoard);
  Frame();
  Host::AudioLog::Clear();
  // The turn is sent first and no frame passes before the place, so both fall on the same instant
  // and the place stays silent.
  Perform(PlayerAction::Rotate);
  Perform(PlayerAction::Place);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Tile Slide On Hard Surface Fast"}));
  Frame();
  Perform(PlayerAction::Place);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Shell Tile Drop Onto Rock"})) << "a later place sounds again";
}

TEST_F(PlayerActionSounds, ADragPlaysTheSlideBackToBackAndTheDropStopsIt) {
  sfx->BuildSoundTable(PuzzleBoardSurfaceType::HardBoard);
  Host::AudioLog::Clear();
  // The table is already built here, so the silence comes from the missing drag and not from a
  // missing sound.
  Moved();
  EXPECT_TRUE(Played().empty()) << "no slide sound outside a drag";
  // Both gesture states go out before the first move, as the lead-in to a drag.
  Drag(GestureState::POSSIBLE);
  Drag(GestureState::BEGAN);
  Moved();
  Moved();  // still sliding: not a second voice
  EXPECT_EQ(Played(), (std::vector<std::string>{"Slide Shell on Hard Surface"}));
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Slide Shell on Hard Surface"), 1);
  Frames(60);  // the slide has ended
  // The drag is still open, so a move after the clip has run out starts the slide again without a
  // new BEGAN.
  Moved();
  EXPECT_EQ(Played(), (std::vector<std::string>{"Slide Shell on Hard Surface"}));
  Drag(GestureState::ENDED);
  // No frame runs between the ENDED broadcast and this count, so a stop put off to the next update
  // would fail.
  EXPECT_EQ(Host::SoundGroups::PlayingCount("Slide Shell on Hard Surface"), 0) << "the drop stops the slide at once";
  Moved();
  EXPECT_TRUE(Played().empty());
}

// BuildSoundTable is not called here: the table has to come from the engine's broadcast. Start
// leaves it empty, Init fills it, and the Remove sound is then the one the hard board case lists.
TEST_F(PlayerActionSounds, TheStandaloneBoardSoundsAsAHardBoardFromItsInit) {
  Host::AudioLog::Clear();
  Perform(PlayerAction::Place);
  EXPECT_TRUE(Played().empty()) << "no table before the board's Init";
  Bus::Broadcast<Iso::Puzzle::IsoPuzzleEngine, Velmora::GameState>(Velmora::GameState::Start);
  EXPECT_TRUE(sfx->PlayerActionSounds().empty());
  Bus::Broadcast<Iso::Puzzle::IsoPuzzleEngine, Velmora::GameState>(Velmora::GameState::Init);
  Perform(PlayerAction::Remove);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Shell Tile Pick Up"}));
}

}  // namespace
