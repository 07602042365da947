// The tutorial staging commands: rows and columns, actors, the resume entry, the ant icons and the
// world dimming.
#include <gtest/gtest.h>

#include <optional>

#include "CommandTest.h"
#include "persistence/AntIconFlag.h"
#include "tutorial/TutorialAntIcon.h"
#include "ui/tutorial/TutorialKeys.h"

namespace {

using namespace Velmora::Tutorial;
using Testing::CommandCase;
using Velmora::AntIconFlag;
using Velmora::GrandCentralDispatch;
using Indices = std::optional<std::vector<int>>;

// Fixture that puts a recorder in place of each handler the staging commands send to. Run plays
// one sequence and gives back the logged lines and the sent messages as text, so a test compares
// strings and needs no board, dialogue or dimming code. The ant icons are the exception: tests
// create real TutorialAntIcon components in the world, because selecting and pulsing work on those
// objects.
class TutorialStagingCommandsTest : public Testing::CommandTest {
 protected:
  TutorialStagingCommandsTest() {
    // The types after the message key are the handler's parameters and have to match the message
    // as the command sends it. The recorder writes them out in parentheses: an absent optional
    // list becomes "none", a float of 2 becomes "2" and a bool becomes "True" or "False".
    RecordCommand<IHighlightColumns, Indices, float>("IHighlightColumns");
    RecordCommand<IHighlightRows, Indices, float>("IHighlightRows");
    RecordCommand<ICancelHighlightColumns>("ICancelHighlightColumns");
    RecordCommand<ICancelHighlightRows>("ICancelHighlightRows");
    RecordCommand<IEnableActorTap, std::string, bool>("IEnableActorTap");
    RecordCommand<ISetResumeFromSaveNode, int>("ISetResumeFromSaveNode");
    RecordCommand<IDeselectAntIcon>("IDeselectAntIcon");
    RecordCommand<IHighlightAntIconAction, AntIconFlag>("IHighlightAntIconAction");
    RecordCommand<IUnhighlightAntIconAction, AntIconFlag>("IUnhighlightAntIconAction");
    // The two tap messages are broadcasts, so they need the broadcast recorder. Both are recorded
    // because EnableAntIconTap picks one of them from its argument: true sends the first, while
    // false or a word such as "no" sends the second.
    RecordBroadcast<IEnableAntIconTap>("IEnableAntIconTap");
    RecordBroadcast<IDisableAntIconTap>("IDisableAntIconTap");
    RecordCommand<IBringPuzzlePieceAboveWorldDim, std::string>("IBringPuzzlePieceAboveWorldDim");
    RecordCommand<ISendPuzzlePieceBehindWorldDim, std::string>("ISendPuzzlePieceBehindWorldDim");
    RecordCommand<IDimGameWorld, std::vector<std::string>>("IDimGameWorld");
    RecordCommand<IUnDimGameWorld>("IUnDimGameWorld");
    // Registered by hand because the argument is a pointer. The lambda notes the object's name in
    // its place, which tells two icons on one cell apart, and a null icon is written as "null"
    // without being dereferenced.
    GrandCentralDispatch::RegisterCommand<ISelectAntIcon, TutorialAntIcon*>(
        Host::Delegate<void(TutorialAntIcon*)>([this](TutorialAntIcon* icon) {
          sent.push_back(Describe("ISelectAntIcon", icon ? icon->gameObject()->name : std::string("null")));
        }));
  }

  // The name given here is what a recorded selection shows. Nothing stops two icons from taking
  // the same cell, and the table below relies on that.
  TutorialAntIcon* MakeIcon(const char* name, int x, int y) {
    auto* icon = world->CreateObject(name)->AddComponent<TutorialAntIcon>();
    icon->SetGridCellPos({x, y});
    return icon;
  }
};

TEST_F(TutorialStagingCommandsTest, StagingCommandsCheckCountsAndSendTheirMessages) {
  // The icons have to stand before the table runs. MoundB and MoundC share cell (2, 3) and MoundB
  // is made first, so the selection must name MoundB. No icon stands at (3, 2), so a lookup that
  // swapped x and y would fail both of those rows.
  MakeIcon("MoundA", 1, 1);
  MakeIcon("MoundB", 2, 3);
  MakeIcon("MoundC", 2, 3);
  const std::string bring = "BringPuzzlePieceAboveDim", send = "SendPuzzlePieceBehindDim";
  // Each row holds a sequence, the exact log lines and the exact messages, so an empty list
  // demands silence. Bad arguments are not treated alike: a word among row or column indices
  // counts as 0 and the message still goes out, as (3, -1, x) gives [3, -1, 0], while a word in
  // SelectAntIcon logs a type error and becomes -2147483648, where no icon is found. Flag names
  // must match in case, and the number 1 is refused. Without arguments a highlight sends "none",
  // but dimming sends an empty list.
  const std::vector<CommandCase> cases = {
      {"HighlightRows()", {}, {"IHighlightRows(none, 2)"}},
      {"HighlightRows(0, 2)", {}, {"IHighlightRows([0, 2], 2)"}},
      {"HighlightRows(a)", {}, {"IHighlightRows([0], 2)"}},
      {"HighlightColumns()", {}, {"IHighlightColumns(none, 2)"}},
      {"HighlightColumns(3, -1, x)", {}, {"IHighlightColumns([3, -1, 0], 2)"}},
      {"CancelHighlightColumns()", {}, {"ICancelHighlightColumns()"}},
      {"CancelHighlightColumns(a)", {"CancelHighlightColumns: More parameters than expected (a)"}, {}},
      {"CancelHighlightRows()", {}, {"ICancelHighlightRows()"}},
      {"CancelHighlightRows(a, b)", {"CancelHighlightRows: More parameters than expected (a,b)"}, {}},
      {"EnableActorTap(Nalweh, true)", {}, {"IEnableActorTap(Nalweh, True)"}},
      {"EnableActorTap(Nalweh, maybe)", {}, {"IEnableActorTap(Nalweh, False)"}},
      {"EnableActorTap(Nalweh)", {"EnableActorTap: Too few parameters. Expected (string actorName, bool enable)"}, {}},
      {"EnableActorTap(a, b, c)", {"EnableActorTap: More parameters than expected (a,b,c)"}, {}},
      {"EnableActorTap(, true)", {"EnableActorTap: Missing first parameter. Expected actor name (string)"}, {}},
      {"IfReturningFromSaveUseNode(17)", {}, {"ISetResumeFromSaveNode(17)"}},
      {"IfReturningFromSaveUseNode(x)", {}, {"ISetResumeFromSaveNode(0)"}},
      {"IfReturningFromSaveUseNode()",
       {"IfReturningFromSaveUseNode: Too few parameters. Expected IfReturningFromSaveUseNode(int dialogueEntryId)"}, {}},
      {"IfReturningFromSaveUseNode(1, 2)", {"IfReturningFromSaveUseNode: More parameters than expected (1,2)"}, {}},
      // Ant icons: the first live icon on the cell is the one selected.
      {"SelectAntIcon(2, 3)", {}, {"ISelectAntIcon(MoundB)"}},
      {"SelectAntIcon(2, b)",
       {"Parameter types not of the correct type. Expected SelectAntIcon(int xGridPos, int yGridPos)",
        "SelectAntIcon: There is no ant icon at (2, -2147483648) to select."},
       {}},
      {"SelectAntIcon(3, 2)", {"SelectAntIcon: There is no ant icon at (3, 2) to select."}, {}},
      {"SelectAntIcon(2)", {"Too few parameters. Expected SelectAntIcon(int xGridPos, int yGridPos)"}, {}},
      {"SelectAntIcon(1, 2, 3)", {"More parameters than expected: SelectAntIcon(1,2,3)"}, {}},
      {"DeselectAntIcon()", {}, {"IDeselectAntIcon()"}},
      {"DeselectAntIcon(a)", {"More parameters than expected: DeselectAntIcon(a)"}, {}},
      {"HighlightAntIconAction(Tasty)", {}, {"IHighlightAntIconAction(Tasty)"}},
      {"HighlightAntIconAction(tasty)", {"Undefined AntIconFlag: HighlightAntIconAction(tasty)"}, {}},
      {"HighlightAntIconAction(1)", {"Undefined AntIconFlag: HighlightAntIconAction(1)"}, {}},
      {"HighlightAntIconAction()", {"Too few parameters. Expected HighlightAntIconAction(string antIconFlagName)"}, {}},
      {"HighlightAntIconAction(Tasty, Nasty)", {"More parameters than expected: HighlightAntIconAction(Tasty,Nasty)"}, {}},
      {"UnhighlightAntIconAction(Neutral)", {}, {"IUnhighlightAntIconAction(Neutral)"}},
      {"UnhighlightAntIconAction(nasty)", {"Undefined AntIconFlag: UnhighlightAntIconAction(nasty)"}, {}},
      {"UnhighlightAntIconAction()", {"Too few parameters. Expected UnhighlightAntIconAction(string antIconFlagName)"}, {}},
      {"UnhighlightAntIconAction(a, b)", {"More parameters than expected: UnhighlightAntIconAction(a,b)"}, {}},
      {"EnableAntIconTap(true)", {}, {"IEnableAntIconTap()"}},
      {"EnableAntIconTap(false)", {}, {"IDisableAntIconTap()"}},
      {"EnableAntIconTap(no)", {}, {"IDisableAntIconTap()"}},
      {"EnableAntIconTap()", {"EnableAntIconTap: Too few parameters. Expected EnableAntIconTap(bool enable)"}, {}},
      {"EnableAntIconTap(true, x)", {"EnableAntIconTap: More parameters than expected EnableAntIconTap(true,x)"}, {}},
      {"HighlightAntIcons(a)", {"More parameters than expected: HighlightAntIcons(a)"}, {}},
      {"UnhighlightAntIcons(a)", {"More parameters than expected: UnhighlightAntIcons(a)"}, {}},
      // Dimming.
      {"BringPuzzlePieceAboveDim(PieceA)", {}, {"IBringPuzzlePieceAboveWorldDim(PieceA)"}},
      {"BringPuzzlePieceAboveDim()", {Prefixed(bring, "Too few parameters. Expected: BringPuzzlePieceAboveDim(string pieceName)")}, {}},
      {"BringPuzzlePieceAboveDim(a, b)", {Prefixed(bring, "Too many parameters. Expected: BringPuzzlePieceAboveDim(string pieceName)")}, {}},
      {"SemdPuzzlePieceBehindDim(PieceA)", {}, {"ISendPuzzlePieceBehindWorldDim(PieceA)"}},
      {"SemdPuzzlePieceBehindDim(PieceA, PieceB)",
       {Prefixed(send, "Too many parameters. Expected: SendPuzzlePieceBehindDim(string pieceName)")}, {}},
      {"SemdPuzzlePieceBehindDim()", {Prefixed(send, "Too few parameters. Expected: SendPuzzlePieceBehindDim(string pieceName)")}, {}},
      {"TutorialDimGameWorld()", {}, {"IDimGameWorld([])"}},
      {"TutorialDimGameWorld(ClueBox, Shelf)", {}, {"IDimGameWorld([ClueBox, Shelf])"}},
      {"TutorialUnDimGameWorld()", {}, {"IUnDimGameWorld()"}},
      {"TutorialUnDimGameWorld(a)", {"TutorialUnDimGameWorld: More parameters than expected (a)"}, {}},
  };
  // The rows run in order in one world with the same icons, so a row must leave nothing behind
  // that would show in the outcome of the next. The sequence is printed on failure because the
  // line number is the same for every row.
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "every one of them stops at once";
  EXPECT_EQ(Run("SendPuzzlePieceBehindDim(PieceA)").sent, std::vector<std::string>{}) << "no command of the game";
}

TEST_F(TutorialStagingCommandsTest, AntIconsPulseTogetherAndComeBackToTheirScale) {
  TutorialAntIcon* a = MakeIcon("MoundA", 0, 0);
  TutorialAntIcon* b = MakeIcon("MoundB", 1, 0);
  // An empty outcome is expected here: with no argument the command neither logs nor sends a
  // recorded message. Its effect shows only in the scale of the icons.
  EXPECT_EQ(Run("HighlightAntIcons()"), (Outcome{}));
  Frames(15);  // a quarter second into the first half loop
  for (TutorialAntIcon* icon : {a, b}) {
    // Both bounds are strict. A scale of exactly 1.0 would mean that the pulse never began, and
    // 1.1 or more that it had gone too far for this early point. Both icons are checked, since the
    // command names no cell and has to reach them all.
    EXPECT_GT(icon->transform().localScale.x, 1.0f) << icon->gameObject()->name;
    EXPECT_LT(icon->transform().localScale.x, 1.1f) << icon->gameObject()->name;
  }
  EXPECT_EQ(Run("UnhighlightAntIcons()"), (Outcome{}));
  // Five frames are about 0.08 s, so the pulse has to be dropped promptly and not run on to the
  // end of its loop. The scale must be back at 1 and not merely close to where the pulse left it.
  Frames(5);
  for (TutorialAntIcon* icon : {a, b}) EXPECT_FLOAT_EQ(icon->transform().localScale.x, 1.0f) << icon->gameObject()->name;
}

}  // namespace
