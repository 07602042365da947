// The script bridge: the sandbox, the instruction budget, values across the border and bound functions.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <stdexcept>
#include <string>

#include "host/core/Log.h"
#include "host/lua/LuaState.h"
#include "host/objects/GameObject.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"

namespace {

// Runs script text, expressions and compiled chunks against one Lua state per test, and passes
// values over through registered functions and the Variable table. Failures show twice, in what
// the call returns and in the captured log, so most tests check both. Limits set on the state stay
// in force for its later calls, and the state has to remain usable after a call was stopped.
class LuaStateTest : public Testing::WorldFixture {
 protected:
  LuaStateTest() {
    // The base class and lua are built before this body runs, so the clear also drops whatever
    // they logged; each test starts its error count at zero.
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
  }
  // Counts everything since the constructor, so tests compare against a running total (1, 2, 3, 4)
  // and not against the errors of the last call.
  std::size_t Errors() const { return Host::Log::CountAtLeast(Host::LogLevel::Error); }
  Host::LuaState lua;
};

class Counter : public Host::Component {
 public:
  // Lives in the component itself, so a call that reaches the object leaves a trace there.
  int calls = 0;
};

TEST_F(LuaStateTest, FileSystemAndDebugLibrariesAreUnreachable) {
  for (const char* name : {"io", "os", "package", "debug", "dofile", "loadfile", "require"}) {
    EXPECT_TRUE(lua.Evaluate(std::string(name) + " == nil", "test").AsBool()) << name << " is reachable";
  }
  // floor gives 2, '%d' prints it as "2" and concat adds "a": the string, math and table libraries
  // stay usable inside the sandbox.
  EXPECT_TRUE(lua.Evaluate("string.format('%d', math.floor(2.5)) .. table.concat({'a'})", "test") == "2a");
  // A binary chunk would bypass every check; load only accepts text, whatever mode is asked for.
  EXPECT_TRUE(lua.Evaluate("load(string.dump(function() return 1 end), 'x', 'b') == nil", "test").AsBool());
  EXPECT_TRUE(lua.Evaluate("load('return 7')() == 7", "test").AsBool());
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LuaStateTest, RunawayScriptStopsWithOneErrorAndTheStateGoesOn) {
  // The budget is counted afresh per call; as a lifetime total it would be used up by the first
  // loop and the last Run of this test would fail too.
  lua.SetInstructionLimit(100'000);
  EXPECT_FALSE(lua.Run("while true do end", "conversation \"Intro\" entry 12 script"));
  ASSERT_EQ(Errors(), 1u);
  EXPECT_NE(Host::Log::Captured().back().text.find("conversation \"Intro\" entry 12 script"), std::string::npos)
      << Host::Log::Captured().back().text;
  // A condition has no separate way to report failure, so a stopped one reads as false and only
  // the log tells the difference.
  EXPECT_FALSE(lua.IsTrue("(function() while true do end end)()", "condition")) << "a runaway condition is false";
  EXPECT_EQ(Errors(), 2u);
  // The inner pcall catches an ordinary error and the outer loop would simply start the next
  // round, so the stop has to hold beyond the pcall that caught it.
  EXPECT_FALSE(lua.Run("while true do pcall(function() while true do end end) end", "script that catches"))
      << "catching the stop does not keep a script running";
  EXPECT_EQ(Errors(), 3u);
  // A single library call costs hardly any instructions, so the instruction budget cannot stop
  // this 200,000,000-byte string; the memory budget has to.
  EXPECT_FALSE(lua.Run("local s = string.rep('x', 200000000)", "greedy script")) << "past the memory budget";
  EXPECT_EQ(Errors(), 4u);
  EXPECT_TRUE(lua.Run("Variable['after'] = 1", "test"));
  EXPECT_EQ(lua.GetVariable("after"), Host::LuaValue(1));
}

TEST_F(LuaStateTest, NilAndEmptyTextStayDistinctBothWays) {
  Host::LuaArgs seen;
  lua.RegisterFunction("Take", nullptr, [&](const Host::LuaArgs& args) {
    seen = args;
    return Host::LuaValue();
  });
  lua.RegisterFunction("GiveEmpty", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue(""); });
  lua.RegisterFunction("GiveNil", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue(); });
  ASSERT_TRUE(lua.Run("Take(nil, '', false, 2)", "test"));
  // Nil arguments keep their positions: the leading nil still counts, otherwise '' would arrive as
  // seen[0].
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_TRUE(seen[0].IsNil());
  EXPECT_TRUE(seen[1].IsString());
  EXPECT_EQ(seen[1].AsString(), "");
  EXPECT_TRUE(seen[2].IsBool());
  EXPECT_EQ(seen[3].AsNumber(), 2);
  EXPECT_TRUE(lua.Evaluate("GiveEmpty() == '' and GiveNil() == nil", "test").AsBool());

  lua.SetVariable("empty", "");
  EXPECT_TRUE(lua.GetVariable("empty").IsString());
  EXPECT_TRUE(lua.GetVariable("unset").IsNil());
  EXPECT_TRUE(lua.Evaluate("Variable['empty'] == ''", "test").AsBool());
}

TEST_F(LuaStateTest, FunctionOfADestroyedObjectReportsOneErrorAndReturnsNil) {
  auto* counter = world->CreateObject("Counter")->AddComponent<Counter>();
  // The owner is passed as a handle, which reads empty once the object is destroyed; that lets the
  // bridge report the call and not touch a dead Counter.
  lua.RegisterFunction<Counter>("Count", Host::Handle<Counter>(counter), [](Counter& c, const Host::LuaArgs&) {
    return Host::LuaValue(++c.calls);
  });
  ASSERT_TRUE(lua.Run("Variable['first'] = Count()", "test"));
  EXPECT_EQ(lua.GetVariable("first"), Host::LuaValue(1));
  // Destroyed at once because no frame runs before the next script; a plain Destroy would leave
  // the owner alive until the end of a frame.
  world->DestroyImmediate(counter->gameObject());
  // Count() gives nil here, so the comparison stores true. Had the error ended the script, as a
  // throwing function does, 'late' would stay unset.
  EXPECT_TRUE(lua.Run("Variable['late'] = Count() == nil", "test")) << "the script goes on";
  EXPECT_EQ(lua.GetVariable("late"), Host::LuaValue(true));
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(Testing::LogMentions("Lua function Count was called after its owner was destroyed."));
}

TEST_F(LuaStateTest, FailuresOfRegisteredFunctionsAndScriptsAreCaughtAndNamed) {
  // The exception must not leave Run: it becomes a failed script whose log entry carries the
  // exception's text.
  lua.RegisterFunction("Explode", nullptr, [](const Host::LuaArgs&) -> Host::LuaValue {
    throw std::runtime_error("no provider for the request");
  });
  EXPECT_FALSE(lua.Run("Explode()", "conversation \"Intro\" entry 3 script"));
  EXPECT_TRUE(Testing::LogMentions("no provider for the request"));
  EXPECT_FALSE(lua.Run("this is not lua", "conversation \"Intro\" entry 4 script"));
  EXPECT_TRUE(Testing::LogMentions("conversation \"Intro\" entry 4 script"));
  EXPECT_TRUE(lua.Evaluate("undefinedFunction()", "condition").IsNil());
  // One error each for the thrown exception, the syntax error and the call of an undefined global.
  EXPECT_EQ(Errors(), 3u);

  lua.RegisterFunction("Gone", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue(1); });
  // Unregistering takes the name away, but this second reference still holds the function value,
  // so the function itself has to notice that it is no longer registered.
  ASSERT_TRUE(lua.Run("kept = Gone", "test"));
  lua.UnregisterFunction("Gone");
  EXPECT_FALSE(lua.IsFunctionRegistered("Gone"));
  EXPECT_TRUE(lua.Evaluate("Gone == nil", "test").AsBool());
  EXPECT_FALSE(lua.Run("kept()", "test")) << "a kept reference reports instead of calling";
  EXPECT_TRUE(Testing::LogMentions("Lua function Gone is not registered any more."));
}

TEST_F(LuaStateTest, ACompiledChunkRunsManyTimesAndStartsFromTheGlobalsEachTime) {
  const auto condition = lua.CompileCondition("Variable['n'] == 2", "test");
  // From an unset n the two runs give (nil or 0) + 1 = 1, then 2, which turns the condition true.
  // If the replaced _ENV lasted, the second run would find no Variable table and fail.
  const auto script = lua.CompileScript("Variable['n'] = (Variable['n'] or 0) + 1; _ENV = {}", "test");
  ASSERT_NE(condition, Host::LuaState::Chunk::Invalid);
  ASSERT_NE(script, Host::LuaState::Chunk::Invalid);
  const auto where = [] { return std::string("cached"); };
  EXPECT_FALSE(lua.IsTrue(condition, where));
  EXPECT_TRUE(lua.Run(script, where));
  EXPECT_TRUE(lua.Run(script, where)) << "the _ENV it set last time is not the one it starts with";
  EXPECT_TRUE(lua.IsTrue(condition, where));
  lua.Release(script);
  lua.Release(condition);
  EXPECT_EQ(Errors(), 0u);

  EXPECT_EQ(lua.CompileCondition("1 +", "broken condition"), Host::LuaState::Chunk::Invalid);
  EXPECT_TRUE(Testing::LogMentions("broken condition"));
  EXPECT_FALSE(lua.IsTrue(Host::LuaState::Chunk::Invalid, [] { return std::string("invalid chunk"); }));
  EXPECT_TRUE(Testing::LogMentions("invalid chunk"));
}

TEST_F(LuaStateTest, TablesAndFunctionsReadAsNilEverywhereButConditionsKeepLuasTruth) {
  ASSERT_TRUE(lua.Run("Variable['table'] = {}; Variable['function'] = print", "test"));
  Host::LuaArgs seen;
  lua.RegisterFunction("Take", nullptr, [&](const Host::LuaArgs& args) {
    seen = args;
    return Host::LuaValue();
  });
  ASSERT_TRUE(lua.Run("Take({}, print)", "test"));
  ASSERT_EQ(seen.size(), 2u);
  const Host::LuaValue read[] = {lua.GetVariable("table"), lua.GetVariable("function"), lua.Evaluate("{}", "test"),
                                 lua.Evaluate("print", "test"), seen[0], seen[1]};
  for (const Host::LuaValue& value : read) EXPECT_TRUE(value.IsNil());
  // In Lua only nil and false are false, so a table is true here although Evaluate hands the same
  // table back as nil.
  EXPECT_TRUE(lua.IsTrue("{}", "test"));
  EXPECT_TRUE(lua.IsTrue("Variable['function']", "test"));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LuaStateTest, GameCallsStillWorkWhenAScriptFilledTheMemoryAndKeptIt) {
  // Both limits are raised so that neither ends the loop before the memory budget does.
  lua.SetInstructionLimit(100'000'000);
  lua.SetTimeLimit(std::chrono::seconds(10));  // filling the memory takes a while under the sanitizers
  // Round 1 alone builds 65,536 copies of 16 characters plus 65,535 separators, 1,114,111 bytes.
  // The global table keeps every string reachable, so garbage collection cannot win the memory
  // back.
  EXPECT_FALSE(lua.Run("hoard = {} for i = 1, 1000 do hoard[i] = ('0123456789abcdef'):rep(2^16, tostring(i)) end",
                       "hoarder"));
  EXPECT_TRUE(Testing::LogMentions("not enough memory"));
  EXPECT_TRUE(Testing::LogMentions("their own globals are cleared"));
  // Each of these used to abort the game once the memory was full.
  EXPECT_TRUE(lua.SetVariable("after", "set"));
  lua.RegisterFunction("After", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue(7); });
  EXPECT_TRUE(lua.IsFunctionRegistered("After"));
  // Recovery dropped the script's own global, while the Variable table and newly registered
  // functions work on.
  EXPECT_TRUE(lua.IsTrue("hoard == nil and After() == 7 and Variable['after'] == 'set'", "test"));
  lua.UnregisterFunction("After");
  EXPECT_EQ(Errors(), 1u);
}

TEST_F(LuaStateTest, TheDeadlineStopsACallTheInstructionBudgetWouldLetRun) {
  // Puts the instruction budget out of reach, so only the deadline can end the loop.
  lua.SetInstructionLimit(INT_MAX);
  lua.SetTimeLimit(std::chrono::milliseconds(2));
  EXPECT_FALSE(lua.Run("while true do end", "spinner"));
  EXPECT_TRUE(Testing::LogMentions("the script ran too long and was stopped (past its 2 ms)"));
  // The default comes back first, so a slow machine cannot fail the short script below on a 2 ms
  // deadline.
  lua.SetTimeLimit(Host::LuaState::DefaultTimeLimit);
  EXPECT_TRUE(lua.Run("Variable['after'] = 1", "test"));
}

}  // namespace
