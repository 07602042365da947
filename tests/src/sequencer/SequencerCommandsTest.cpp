// The game's sequencer commands: the prefixed log lines, parameter reading, enumeration names, the
// CustomAction command, COMMENTED_OUT, and the table of the game's command names.
#include <gtest/gtest.h>

#include <set>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "framework/Direction.h"
#include "framework/DirectionFromText.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "sequencer/CustomActionPublishing.h"
#include "sequencer/DravoSequencerCommand.h"
#include "sequencer/GameSequencerCommandNames.h"
#include "support/WorldFixture.h"
#include "ui/hud/ClueKeys.h"

namespace {

using namespace Velmora::Custom::DialogueSystem;
using Velmora::GrandCentralDispatch;

// Keeps a conversation open at a known entry, because the commands put its title and entry id in
// front of their log lines.
class SequencerCommandsTest : public Testing::WorldFixture {
 protected:
  SequencerCommandsTest() {
    manager.AddDatabase(Host::DialogueDatabase::Parse(
        R"({"conversations": [{"id": 4, "title": "Intro", "entries": [{"id": 0}, {"id": 12, "text": "Look."}]}]})",
        "inline"));
    // The last argument picks entry 12, the source of "[Intro][12]" in the expected texts. The
    // conversation's own id, 4, does not appear there.
    manager.StartConversation("Intro", {}, {}, 12);
    // Drops whatever the setup logged, so each test starts with an empty capture.
    Host::Log::ClearCaptured();
  }
  // Runs one sequence on the current line and answers the error lines it wrote.
  std::vector<std::string> Run(std::string_view sequence) {
    // Clearing first ties the answer to this one sequence. Errors are read straight after Play, so
    // a command has to report within that call to be noticed. Lines of other levels are left out
    // and need a separate look at the log.
    Host::Log::ClearCaptured();
    manager.sequencer().Play(sequence, "test");
    std::vector<std::string> errors;
    for (const auto& line : Host::Log::Captured())
      if (line.level == Host::LogLevel::Error) errors.push_back(line.text);
    return errors;
  }
  Host::DialogueManager manager;
};

// The two forms of the message are registered separately, and the number of parameters decides
// which one is sent.
TEST_F(SequencerCommandsTest, PrefixedLinesCarryTitleEntryAndCommandName) {
  int plain = 0;
  std::vector<std::pair<int, bool>> focused;
  GrandCentralDispatch::RegisterCommand<Velmora::UI::IShowClues>(Host::Delegate<void()>([&] { ++plain; }));
  GrandCentralDispatch::RegisterCommand<Velmora::UI::IShowClues, int, bool>(
      Host::Delegate<void(int, bool)>([&](int id, bool all) { focused.emplace_back(id, all); }));

  EXPECT_TRUE(Run("ShowClues()").empty());
  EXPECT_EQ(plain, 1) << "no parameters: the no-parameter form";
  EXPECT_TRUE(Run("ShowClues(2, TRUE)").empty());
  EXPECT_EQ(Run("ShowClues(x, true)"), (std::vector<std::string>{"[Intro][12][ShowClues]: Unknown clue ID in parameter 0: x"}));
  // The flag is read whatever its case, so TRUE gives true. The id "x" cannot be read: it is
  // logged as an error and still goes out as -1, which makes two entries.
  EXPECT_EQ(focused, (std::vector<std::pair<int, bool>>{{2, true}, {-1, true}})) << "sent even with an unknown id";
  EXPECT_EQ(Run("ShowClues(2)"),
            (std::vector<std::string>{"[Intro][12][ShowClues]: Unknown method overload. Expected ShowClue() or "
                                      "ShowClues(int clueId, bool showAllClues). Recieved parameters: 2"}));
  // The command is called by one spelling and logs another. Sequences depend on the first and this
  // expected text on the second, so neither can change alone.
  EXPECT_EQ(Run("SemdPuzzlePieceBehindDim(a, b)"),
            (std::vector<std::string>{"[Intro][12][SendPuzzlePieceBehindDim]: Too many parameters. Expected: "
                                      "SendPuzzlePieceBehindDim(string pieceName)"}));
  EXPECT_EQ(focused.size(), 2u) << "the overload error sends nothing";
  // The handlers hold references to this test's local variables, so they must be withdrawn before
  // the test returns.
  GrandCentralDispatch::DeregisterCommand<Velmora::UI::IShowClues>();
  GrandCentralDispatch::DeregisterCommand<Velmora::UI::IShowClues, int, bool>();
}

TEST_F(SequencerCommandsTest, EnumerationNamesAreExactAndPlayerActionsAreChecked) {
  using Velmora::Direction;
  // Names match by exact case. With a second argument a miss gives that argument back; without
  // one, as in the next checks, a miss gives an empty optional. Spaces are not trimmed and numbers
  // are not taken as names.
  EXPECT_EQ(DravoSequencerCommand::GetEnumValueFromString<Direction>("up", Direction::ANY), Direction::ANY);
  EXPECT_EQ(DravoSequencerCommand::GetEnumValueFromString<Direction>("UP", Direction::ANY), Direction::UP);
  EXPECT_FALSE(DravoSequencerCommand::GetEnumValueFromString<Direction>(" UP").has_value());
  EXPECT_FALSE(DravoSequencerCommand::GetEnumValueFromString<Direction>("2").has_value());

  std::vector<Velmora::PlayerAction> performed;
  GrandCentralDispatch::RegisterCommand<Velmora::Logic::Iso::Puzzle::IPerformPlayerAction, Velmora::PlayerAction>(
      Host::Delegate<void(Velmora::PlayerAction)>([&](Velmora::PlayerAction a) { performed.push_back(a); }));
  EXPECT_EQ(Run("PerformPlayerAction(2)"),
            (std::vector<std::string>{"[Intro][12][PerformPlayerAction]: Undefined PlayerAction in parameter 0: 2"}));
  EXPECT_EQ(Run("PerformPlayerAction()"),
            (std::vector<std::string>{"[Intro][12][PerformPlayerAction]: Too few parameters. Expected: "
                                      "PerformPlayerAction(string actionToPerform, string puzzlePiece = null)"}));
  EXPECT_TRUE(Run("PerformPlayerAction(Rotate)").empty());
  // Holds one entry although three sequences ran: the two that logged an error sent nothing.
  EXPECT_EQ(performed, (std::vector<Velmora::PlayerAction>{Velmora::PlayerAction::Rotate}));
  GrandCentralDispatch::DeregisterCommand<Velmora::Logic::Iso::Puzzle::IPerformPlayerAction, Velmora::PlayerAction>();

  // A command whose bus message has no receiver only gets the bus's warning.
  EXPECT_TRUE(Run("PerformPlayerAction(Rotate)").empty());
  // A command must also stop when nobody receives its message, or it would stay among the running
  // ones.
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u);
}

TEST_F(SequencerCommandsTest, PerformPlayerActionOnANamedPieceTakesTheLastOfThatName) {
  using Velmora::Logic::Iso::IsoPolyomino;
  namespace Puzzle = Velmora::Logic::Iso::Puzzle;
  const std::string prefix = "[Intro][12][PerformPlayerAction]: ";
  // Run before any request handler is registered, so the answer concerns the missing board and not
  // the unknown name.
  EXPECT_EQ(Run("PerformPlayerAction(Rotate, PieceB)"),
            (std::vector<std::string>{prefix + "No board answers for its puzzle pieces; "
                                               "PerformPlayerAction(Rotate,PieceB) does nothing."}))
      << "the missing board is asked about first, nothing throws";

  // Two pieces share a name on purpose, so the test can tell which of them the lookup picks.
  std::vector<IsoPolyomino*> pieces;
  for (const char* name : {"PieceA", "PieceB", "PieceB"})
    pieces.push_back(world->CreateObject(name)->AddComponent<IsoPolyomino>());
  GrandCentralDispatch::RegisterRequest<Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>(
      Host::Delegate<std::vector<IsoPolyomino*>()>([&] { return pieces; }));
  std::vector<std::pair<Velmora::PlayerAction, IsoPolyomino*>> performed;
  GrandCentralDispatch::RegisterCommand<Puzzle::IPerformPlayerAction, Velmora::PlayerAction, IsoPolyomino*>(
      Host::Delegate<void(Velmora::PlayerAction, IsoPolyomino*)>(
          [&](Velmora::PlayerAction a, IsoPolyomino* p) { performed.emplace_back(a, p); }));
  EXPECT_TRUE(Run("PerformPlayerAction(Rotate, PieceB)").empty());
  EXPECT_EQ(Run("PerformPlayerAction(Rotate, pieceb)"),
            (std::vector<std::string>{prefix + "Unknown puzzle piece in Parameter 1: pieceb"}));
  EXPECT_EQ(Run("PerformPlayerAction(Rotate, PieceA, extra)"),
            (std::vector<std::string>{prefix + "Too many parameters. Expected: PerformPlayerAction(string "
                                               "actionToPerform, string puzzlePiece = null)"}));
  // Only the well-formed call reaches the receiver; the wrong case and the extra parameter are
  // refused first. Of the two pieces named PieceB the one at index 2 is chosen, not the one at
  // index 1.
  ASSERT_EQ(performed.size(), 1u);
  EXPECT_EQ(performed[0].second, pieces[2]);
  GrandCentralDispatch::DeregisterCommand<Puzzle::IPerformPlayerAction, Velmora::PlayerAction, IsoPolyomino*>();
  GrandCentralDispatch::DeregisterRequest<Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>();
}

// Reads parameters the way the game's commands do.
class SequencerCommandProbe : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "Probe"; }
  // Stops at once, since the probe is only there to have its parameter readers called.
  void Start() override { Stop(); }
};

TEST_F(SequencerCommandsTest, ParameterConvertersFallBackToTheirDefaults) {
  SequencerCommandProbe probe;
  // The values sit at indices 0 to 10, so index 11 in the checks below is a parameter that was
  // never given.
  probe.Setup({"x", "1", "-7", "+3", "2.5", "TrUe", "false", "", "1.2.3", "99999999999", std::string(60, '9')},
              &manager, "test");
  struct IntCase {
    int index, expected;
  };
  // Signs are accepted, so "+3" gives 3. A word, a fraction, an empty text, a number too large for
  // int and a missing parameter all give the default of -1.
  for (auto [i, expected] : std::vector<IntCase>{{0, -1}, {2, -7}, {3, 3}, {4, -1}, {7, -1}, {9, -1}, {11, -1}})
    EXPECT_EQ(probe.GetParameterAsInt(i, -1), expected) << "parameter " << i;
  // Asked with both defaults: each comes back unchanged, which shows that "1" is not read as a
  // flag at all.
  EXPECT_EQ(probe.GetParameterAsBool(1, false), false) << "1 is not a flag";
  EXPECT_EQ(probe.GetParameterAsBool(1, true), true);
  EXPECT_EQ(probe.GetParameterAsBool(5, false), true);
  EXPECT_EQ(probe.GetParameterAsBool(6, true), false);
  EXPECT_FLOAT_EQ(probe.GetParameterAsFloat(4, 0), 2.5f);
  EXPECT_FLOAT_EQ(probe.GetParameterAsFloat(8, -1), -1);
  // Sixty nines are about 1e60, while a float ends near 3.4e38. The reader gives the default
  // instead of passing infinity on.
  EXPECT_FLOAT_EQ(probe.GetParameterAsFloat(10, -1), -1) << "overflows to infinity";
  EXPECT_EQ(probe.GetParameter(11, "none"), "none");
  // The parameters are joined with bare commas, and the empty one at index 7 keeps its place as
  // two commas in a row.
  EXPECT_EQ(probe.GetParameters(), "x,1,-7,+3,2.5,TrUe,false,,1.2.3,99999999999," + std::string(60, '9'));
  // With no arguments the text is logged as it stands, so braces in it survive.
  probe.LogWarning("no {0} placeholders filled");
  EXPECT_TRUE(Host::Log::Contains("[Intro][12][Probe]: no {0} placeholders filled"));
  // The probe was set up while the conversation ran, yet its next line shows "(none)" and -1: the
  // prefix is worked out when a line is logged, not in Setup.
  manager.StopConversation();
  probe.LogInfo("after {0}", "the end");
  EXPECT_TRUE(Host::Log::Contains("[(none)][-1][Probe]: after the end"));
}

// Receives the published actions and notes what arrived, so the test can check the converted
// values and which calls got through.
struct Publisher : Host::Component {
  std::vector<std::string> seen;
  void OnMove(const std::vector<CustomActionParam*>& p) {
    seen.push_back(Host::Format("{0} {1}", p[0]->intValue, p[1]->intValue));
  }
  void OnFloats(const std::vector<CustomActionParam*>&) { seen.push_back("floats"); }
  void OnText(const std::vector<CustomActionParam*>& p) { seen.push_back(p[0]->stringValue + "|" + Host::ToText(p[1]->boolValue)); }
};

TEST_F(SequencerCommandsTest, CustomActionChecksNameAndCountAndConvertsArguments) {
  auto* publisher = world->CreateObject("Publisher")->AddComponent<Publisher>();
  PublishCustomAction(publisher, "move", &Publisher::OnMove, CustomActionDataType::Int, CustomActionDataType::Int);
  PublishCustomAction(publisher, "floats", &Publisher::OnFloats, CustomActionDataType::Float, CustomActionDataType::Float);
  PublishCustomAction(publisher, "say", &Publisher::OnText, CustomActionDataType::String, CustomActionDataType::Bool);
  const std::string prefix = "[Intro][12][CustomAction]: ";
  struct Case {
    const char* sequence;
    std::vector<std::string> errors;
  };
  // Once a name has been read, the error carries it in angle brackets. The name is checked by
  // exact case, so "Move" is unknown although "move" exists, and the argument count must match the
  // registered types.
  const std::vector<Case> cases = {
      {"CustomAction()",
       {prefix + "Too few parameters. Command must contain at least one parameter which is the name of the action to "
                 "perform."}},
      {"CustomAction(no-such-action)", {prefix + "<no-such-action>: Unknown custom action."}},
      {"CustomAction(floats, 1)", {prefix + "<floats>: Too few parameters sent to custom action. Expected 2, but got 1."}},
      {"CustomAction(floats, 1, 2, 3)",
       {prefix + "<floats>: Too many parameters sent to custom action. Expected 2, but got 3."}},
      {"CustomAction(Move, 1, 2)", {prefix + "<Move>: Unknown custom action."}},
      {"CustomAction(move, 3, x)", {}},
      {"CustomAction(say, two words, 1)", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.sequence), c.errors) << c.sequence;
  // Only the two cases without errors reach the component. "x" becomes 0 as an Int and "1" becomes
  // False as a Bool, both without an error, and the space inside "two words" is kept. "floats" is
  // absent because its calls had 1 and 3 arguments instead of 2.
  EXPECT_EQ(publisher->seen, (std::vector<std::string>{"3 0", "two words|False"}));
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "CustomAction stops at once in every case";
}

// The name outlives its component: the answer is that the publisher is gone, not that the action
// is unknown, and the method of the destroyed object is not called. This line comes without the
// usual title, entry and command prefix.
TEST_F(SequencerCommandsTest, ActionOfAPublisherDestroyedWithoutDeregisteringIsSkipped) {
  auto* publisher = world->CreateObject("Publisher")->AddComponent<Publisher>();
  PublishCustomAction(publisher, "move", &Publisher::OnMove, CustomActionDataType::Int, CustomActionDataType::Int);
  world->DestroyImmediate(publisher->gameObject());  // Publisher never withdraws its name
  EXPECT_EQ(Run("CustomAction(move, 1, 2)"),
            (std::vector<std::string>{"<move>: The component that published this custom action is gone; it is skipped."}));
}

TEST_F(SequencerCommandsTest, CommentedOutDoesNothingAndTheNameTableIsComplete) {
  EXPECT_TRUE(Run("COMMENTED_OUT(anything, at all); COMMENTED_OUT()").empty());
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u);
  // Run returns only errors, so the capture itself is checked to show that lines of other levels
  // are absent too.
  EXPECT_EQ(Host::Log::Captured().size(), 0u);

  // The set merges equal names, so a repeated entry in the table would not add to the count.
  const std::set<std::string_view> names(GameSequencerCommandNames.begin(), GameSequencerCommandNames.end());
  EXPECT_EQ(names.size(), 80u) << "80 distinct names";
  EXPECT_TRUE(names.count("SemdPuzzlePieceBehindDim"));
  // A name listed as staying active must also stand in the main table.
  for (std::string_view stays : StayActiveSequencerCommandNames) EXPECT_TRUE(names.count(stays)) << stays;
  // Being in the table does not make a name runnable, so these five are also looked up in the
  // registry of commands.
  for (const char* built : {"COMMENTED_OUT", "CustomAction", "ShowClues", "PerformPlayerAction", "SemdPuzzlePieceBehindDim"})
    EXPECT_TRUE(Host::SequencerCommandRegistry::IsRegistered(built)) << built;
}

}  // namespace
