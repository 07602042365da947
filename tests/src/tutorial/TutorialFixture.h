// A tutorial on a real board: the playable controller on a small puzzle, the storyline at one of the
// tutorial's two parts, a dialogue runtime with the two tutorial conversations, the two characters,
// and a recording of every sequencer message the tutorial posts.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkKeys.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TutorialState.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "src/board/PuzzleFixture.h"
#include "story/StorylineManager.h"
#include "tutorial/TutorialActor.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Util.h"
#include "ui/config/PrequelGameConfig.h"

namespace Testing {

namespace Tut = Velmora::Tutorial;
using Velmora::FlowState;
using Velmora::Puzzle::PuzzleLoadMode;

// Joins the controller to a board, a story, a dialogue runtime and a save record that tests can
// edit directly. Config and record are handed out by request handlers on the bus, so what a test
// writes into them is what the controller gets. The order is set-up, then start: SetUpPart loads
// the board and announces the part, StartPart sets it going. Lift and PlaceAt play pieces through
// the playable controller, and every message posted meanwhile lands in messages.
class TutorialFixture : public PuzzleFixture {
 public:
  static constexpr const char* Part1Path = "Story/Puzzles/Tutorial Part 1";
  static constexpr const char* Part2Path = "Story/Puzzles/Tutorial Part 2";

  TutorialFixture() {
    config.gameFlowConfigs.storyline = "Story/TutorialParts";
    config.tutorialConfigs.conversationName = "Tutorial Part 1";
    config.tutorialConfigs.part2ConversationName = "Tutorial Part 2";
    // The handlers, the conversation names and the message listener are all in place before the
    // controller is made further down, since it wakes as soon as it is added. The same config
    // answers under two keys.
    Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>({this, &TutorialFixture::Config});
    Bus::RegisterRequest<Velmora::GameConfig>({this, &TutorialFixture::Config});
    Bus::RegisterRequest<Velmora::Puzzle::ICurrentPuzzle, Velmora::StoryPuzzleState*>({this, &TutorialFixture::Record});
    dialogue.AddDatabase(Host::DialogueDatabase::Load("Dialogue/Tutorial"));
    Tut::Util::MessagePosted().AddListener({this, &TutorialFixture::OnMessage});
    nalweh = MakeActor("Nalweh");
    torvesa = MakeActor("Torvesa");
    tutorial = world->CreateObject("Tutorial")->AddComponent<Tut::TutorialController>();
    tutorial->puzzlePart1 = Part1Path;
    tutorial->puzzlePart2 = Part2Path;
  }
  // The message event is static and outlives the fixture, so a listener left behind would call
  // into a dead object.
  ~TutorialFixture() override { Tut::Util::MessagePosted().RemoveListener({this, &TutorialFixture::OnMessage}); }

  Tut::TutorialActor* MakeActor(const std::string& name) {
    auto* actor = world->CreateObject(name)->AddComponent<Tut::TutorialActor>();
    actor->actorName = name;
    return actor;
  }
  // The board loaded, the story at that part, and the controller's set-up for the load.
  void SetUpPart(int part, PuzzleLoadMode mode = PuzzleLoadMode::Normal, FlowState state = FlowState::Initial,
                 const std::string& board = "Puzzles/Tutorial") {
    Start(board);
    SetUpOnLoadedBoard(part, mode, state);
  }
  // Leaves the board as it is, for tests that place pieces before the part is known.
  void SetUpOnLoadedBoard(int part, PuzzleLoadMode mode = PuzzleLoadMode::Normal, FlowState state = FlowState::Initial) {
    auto element = Host::Resources::Load<Velmora::Puzzle::PuzzleStoryElement>(part == 1 ? Part1Path : Part2Path);
    // Comes before the broadcast, which carries only mode and state: the part itself is told by
    // the current story element.
    Velmora::Story::StorylineManager::Instance()->SetCurrentStoryElement(element.get());
    Bus::Broadcast<Velmora::Puzzle::IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(mode, state);
  }
  // Kept apart from the set-up so that a test can change the record or clear the messages in
  // between.
  void StartPart(PuzzleLoadMode mode = PuzzleLoadMode::Normal, FlowState state = FlowState::Initial) {
    Bus::Broadcast<Velmora::Puzzle::IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(mode, state);
  }
  // The piece lifted from wherever it is, moved to the cell, turned the given times (not set down).
  void Lift(const std::string& name, Host::GridPoint2 to, int turns = 0) {
    Iso::IsoPolyomino* piece = Piece(name);
    // A failed ASSERT leaves only this helper. The calling test goes on, so later failures may
    // follow from the first.
    ASSERT_NE(piece, nullptr) << name;
    // A piece on the board is picked up where it stands; one not yet placed has to be put there
    // first.
    ASSERT_TRUE(controller.PerformPlayerAction(piece->IsPlaced() ? PlayerAction::HardSelect : PlayerAction::PlaceAndHardSelect, piece));
    const Host::GridPoint2 root = piece->RootPos();
    if (root != to) {
      // The grid moves by a difference: from root (2, 2) to (4, 4) that is (2, 2). A piece already
      // on its cell skips the move.
      ASSERT_TRUE(piece->TargetGrid()->Move(piece, {to.x - root.x, to.y - root.y})) << name;
    }
    // Turns add to the direction the piece has now. From UP, three of them end at LEFT.
    for (int i = 0; i < turns; ++i) ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Rotate, piece));
  }
  void PlaceAt(const std::string& name, Host::GridPoint2 to, int turns = 0) {
    Lift(name, to, turns);
    ASSERT_TRUE(controller.PerformPlayerAction(PlayerAction::Place, Piece(name)));
  }
  // Hands over the messages so far and leaves the list empty, so a later Count sees only what
  // follows.
  std::vector<std::string> Take() { return std::exchange(messages, {}); }
  // The recorded messages that start with the prefix, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& m : messages)
      if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
  }
  int Count(const std::string& message) const {
    int n = 0;
    // Compares the whole text, so a message that carries anything after the name is not counted;
    // Starting is for those.
    for (const auto& m : messages) n += m == message;
    return n;
  }
  // Makes the state on first use, so a test can fill it before the set-up. The reference is good
  // as long as the record keeps this same state.
  Velmora::TutorialState& TutorialRecord() {
    if (!record.tutorialPuzzleState) record.tutorialPuzzleState = std::make_shared<Velmora::TutorialState>();
    return *record.tutorialPuzzleState;
  }
  std::string Lua(const std::string& name) { return dialogue.Lua().GetVariable(name).AsString(); }

  Velmora::UI::PrequelGameConfig config;
  Velmora::StoryPuzzleState record;
  Host::DialogueManager dialogue;
  Tut::TutorialActor* nalweh = nullptr;
  Tut::TutorialActor* torvesa = nullptr;
  Tut::TutorialController* tutorial = nullptr;
  std::vector<std::string> messages;

 private:
  // Returns the member's address, not a copy: a change made by a test is visible to whoever holds
  // the pointer, and the pointer is valid only while the fixture lives.
  Velmora::GameConfig* Config() { return &config; }
  Velmora::StoryPuzzleState* Record() { return &record; }
  void OnMessage(const std::string& message) { messages.push_back(message); }
};

}  // namespace Testing
