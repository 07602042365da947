// The state machine: transition keys and hashes, execution order, history, reset and the warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FiniteStateMachine.h"
#include "host/routines/Routine.h"
#include "support/WorldFixture.h"

namespace FsmTests {

enum class Flow { PrePuzzle, PuzzleWorking, Won, Exit };
enum class Cmd { Continue, Back };

inline std::string ToText(Flow f) {
  static const char* const names[] = {"PrePuzzle", "PuzzleWorking", "Won", "Exit"};
  return names[static_cast<int>(f)];
}
inline std::string ToText(Cmd c) { return c == Cmd::Continue ? "Continue" : "Back"; }

}  // namespace FsmTests

namespace {

using namespace FsmTests;
using Machine = Velmora::FiniteStateMachine<Flow, Cmd>;
using Calls = std::vector<std::string>;

TEST(Transition, HashesAndEquality) {
  struct Case {
    int state, cmd, hash;
  } cases[] = {{2, 0, 79}, {3, 1, 141}, {0, 0, 17}};
  for (const auto& c : cases)
    EXPECT_EQ((Velmora::StateMachine::Transition<int, int>(c.state, c.cmd).GetHashCode()), c.hash) << c.state << "," << c.cmd;
  EXPECT_EQ((Velmora::StateMachine::Transition<Flow, Cmd>(Flow::Won, Cmd::Continue).GetHashCode()), 79);
  EXPECT_EQ((Velmora::StateMachine::Transition<int, int>(0x7fffffff, 1).GetHashCode()), static_cast<std::int32_t>(0x80000000u * 31u + 17u))
      << "wraps in 32 bits";
  EXPECT_EQ((Velmora::StateMachine::Transition<int, int>(1, 2)), (Velmora::StateMachine::Transition<int, int>(1, 2)));
  EXPECT_FALSE((Velmora::StateMachine::Transition<int, int>(1, 2) == Velmora::StateMachine::Transition<int, int>(2, 1)));
}

class FiniteStateMachineTest : public Testing::WorldFixture {
 protected:
  Calls calls;
  Host::Action Record(std::string text) {
    return Host::Action([this, text] { calls.push_back(text); });
  }
};

TEST_F(FiniteStateMachineTest, CommandIsValidOnlyFromItsStateAndTheWarningNamesBoth) {
  Machine m(Flow::PrePuzzle);
  m.RegisterTransition(Cmd::Continue, Flow::PrePuzzle, Flow::PuzzleWorking, Record("work"));
  m.ExecuteCommand(Cmd::Back);
  EXPECT_TRUE(Host::Log::Contains("Invalid transition: PrePuzzle -> Back"));
  m.ExecuteCommand(Cmd::Continue);
  m.ExecuteCommand(Cmd::Continue);
  EXPECT_TRUE(Host::Log::Contains("Invalid transition: PuzzleWorking -> Continue"));
  EXPECT_EQ(m.CurrentState(), Flow::PuzzleWorking);
  EXPECT_EQ(calls, Calls{"work"});
  EXPECT_EQ(m.GetTransitionHistory().size(), 1u) << "an invalid command records nothing";
  EXPECT_FALSE(m.ExecuteAsyncCommand(Cmd::Continue)) << "routine form of an invalid pair gives empty";
  EXPECT_EQ(m.ExecuteOperationCommand(Cmd::Continue), nullptr);
  EXPECT_EQ(m.ExecuteTaskCommand(Cmd::Continue), nullptr);
}

TEST_F(FiniteStateMachineTest, DuplicateKeepsTheFirstAndUnregisterRemoves) {
  Machine m(Flow::PuzzleWorking);
  m.RegisterTransition(Cmd::Continue, Flow::PuzzleWorking, Flow::Won, Record("first"));
  m.RegisterTransition(Cmd::Continue, Flow::PuzzleWorking, Flow::Exit, Record("second"));
  EXPECT_EQ(Host::Log::Count("Duplicate transition: PuzzleWorking -> Continue"), 1u);
  m.ExecuteCommand(Cmd::Continue);
  EXPECT_EQ(m.CurrentState(), Flow::Won);
  EXPECT_EQ(calls, Calls{"first"});
  m.UnregisterTransition(Cmd::Back, Flow::Won);  // not registered: nothing
  m.UnregisterTransition(Cmd::Continue, Flow::PuzzleWorking);
  m.Reset();
  m.ExecuteCommand(Cmd::Continue);
  EXPECT_EQ(m.CurrentState(), Flow::PuzzleWorking);
}

TEST_F(FiniteStateMachineTest, HistoryResetAndPreviousDescribeTheLastTransition) {
  Machine m(Flow::PrePuzzle);
  m.RegisterTransition(Cmd::Continue, Flow::PrePuzzle, Flow::PuzzleWorking, {});
  m.RegisterTransition(Cmd::Continue, Flow::PuzzleWorking, Flow::PuzzleWorking, {});  // to itself
  m.RegisterTransition(Cmd::Back, Flow::PuzzleWorking, Flow::Won, {});
  m.ExecuteCommand(Cmd::Continue);
  m.ExecuteCommand(Cmd::Continue);
  m.ExecuteCommand(Cmd::Back);
  const auto history = m.GetTransitionHistory();
  ASSERT_EQ(history.size(), 3u) << "a transition to itself is recorded each time";
  EXPECT_EQ(history[0], (Velmora::StateMachine::Transition<Flow, Cmd>(Flow::PuzzleWorking, Cmd::Back))) << "most recent first";
  EXPECT_EQ(history[2], (Velmora::StateMachine::Transition<Flow, Cmd>(Flow::PrePuzzle, Cmd::Continue)));
  EXPECT_EQ(m.PreviousState(), Flow::PuzzleWorking);
  EXPECT_EQ(m.PreviousCommand(), Cmd::Back);
  m.Reset();
  EXPECT_EQ(m.CurrentState(), Flow::PrePuzzle);
  EXPECT_TRUE(m.GetTransitionHistory().empty());
}

TEST_F(FiniteStateMachineTest, EmptyHistoryGivesNothingAndResetKeepsTheState) {
  Machine m(Flow::Won);
  m.Reset();
  EXPECT_EQ(m.CurrentState(), Flow::Won);
  EXPECT_FALSE(m.PreviousTransition().has_value());
  EXPECT_FALSE(m.PreviousState().has_value());
  EXPECT_FALSE(m.PreviousCommand().has_value());
  m.RegisterTransition(Cmd::Continue, Flow::Won, Flow::Exit, {});
  m.ExecuteCommand(Cmd::Continue);
  m.ClearTranstionHistory();
  m.Reset();
  EXPECT_EQ(m.CurrentState(), Flow::Exit);
}

TEST_F(FiniteStateMachineTest, WorkSeesTheTargetStateAndNestedCommandsStackAboveIt) {
  Machine m(Flow::PrePuzzle);
  m.RegisterTransition(Cmd::Continue, Flow::PrePuzzle, Flow::PuzzleWorking, Host::Action([&] {
                         calls.push_back("outer sees " + ToText(m.CurrentState()));
                         m.ExecuteCommand(Cmd::Continue);
                       }));
  m.RegisterTransition(Cmd::Continue, Flow::PuzzleWorking, Flow::Won, Record("inner"));
  m.ExecuteCommand(Cmd::Continue);
  EXPECT_EQ(calls, (Calls{"outer sees PuzzleWorking", "inner"}));
  EXPECT_EQ(m.CurrentState(), Flow::Won);
  const auto history = m.GetTransitionHistory();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0]._state(), Flow::PuzzleWorking) << "the inner transition is on top";
  EXPECT_EQ(history[1]._state(), Flow::PrePuzzle);
}

TEST_F(FiniteStateMachineTest, ArgumentsReachTheActionAndAMismatchedFormOnlyMoves) {
  Machine m(Flow::PrePuzzle);
  m.RegisterTransition<int, std::string>(Cmd::Continue, Flow::PrePuzzle, Flow::PuzzleWorking,
                                         Host::Delegate<void(int, std::string)>([&](int n, std::string s) {
                                           calls.push_back(s + std::to_string(n));
                                         }));
  m.RegisterTransition<int>(Cmd::Continue, Flow::PuzzleWorking, Flow::Won,
                            Host::Delegate<void(int)>([&](int n) { calls.push_back(std::to_string(n)); }));
  m.ExecuteCommand(Cmd::Continue, 3, std::string("piece "));
  m.ExecuteCommand(Cmd::Continue);  // registered with an int: moves, but its work does not run
  EXPECT_EQ(calls, Calls{"piece 3"});
  EXPECT_EQ(m.CurrentState(), Flow::Won);
  EXPECT_TRUE(Host::Log::Contains(
      "Transition PuzzleWorking -> Continue was executed by a form of another kind; its work did not run."));
}

Host::Routine Steps(Calls* calls, std::string name) {
  calls->push_back(name + ".1");
  co_yield nullptr;
  calls->push_back(name + ".2");
}

TEST_F(FiniteStateMachineTest, RoutineAndOperationTransitionsRunOnTheAsyncHost) {
  Velmora::SceneSingleton<Velmora::AsyncManager>::Instance();
  Frame();  // the host registers its bus keys when it starts
  Machine m(Flow::PrePuzzle);
  m.RegisterAsyncTransition<int>(Cmd::Continue, Flow::PrePuzzle, Flow::PuzzleWorking,
                                 Host::Delegate<Host::Routine(int)>([&](int n) {
                                   return Steps(&calls, "routine" + std::to_string(n));
                                 }));
  m.RegisterOperationTransition(Cmd::Continue, Flow::PuzzleWorking, Flow::Won,
                                Host::Delegate<Host::Routine()>([&] { return Steps(&calls, "op"); }), Record("op done"));
  auto handle = m.ExecuteAsyncCommand(Cmd::Continue, 7);
  EXPECT_TRUE(handle.IsRunning());
  auto op = m.ExecuteOperationCommand(Cmd::Continue);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(m.CurrentState(), Flow::Won) << "the state changed before the work runs";
  Frames(2);
  EXPECT_EQ(calls, (Calls{"routine7.1", "op.1", "routine7.2", "op.2", "op done"}));
}

}  // namespace
