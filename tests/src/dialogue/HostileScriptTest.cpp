// Scripts and conditions from a hostile dialogue database, played on the bundled stage with the
// dialogue engine running: each ends with one clear error line naming its database, conversation and
// entry, returns within the bound, lets its conversation end as any other, and leaves the next
// conversation working with the staging functions, the libraries and `Variable` as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>

#include "dialogue/DialogueSlot.h"
#include "host/lua/LuaState.h"
#include "tests/src/dialogue/DialogueEngineFixture.h"

namespace {

using Velmora::Dialogue::DialogueSlot;
using Clock = std::chrono::steady_clock;

// However a case ends, it ends well within this: its time limit and then some.
constexpr auto Bound = std::chrono::seconds(10);

// Picks which key of the middle entry receives the code, and with it the last word the error
// line's location must carry.
enum class As { Script, Condition };

// One row of the table, filled by position. The fields with defaults stand last, so a row that
// needs `after` must also spell out both limits before it, even at their usual 100'000
// instructions and 5000 ms.
struct Hostile {
  const char* symptom;
  As as;
  const char* code;
  const char* error;  // what the one error line says; null: the code is harmless and logs nothing
  // Counted against the case's own code. Rows about memory raise it to 100'000'000 so that the
  // memory limit is met before the budget, and the deadline row sets INT_MAX so that only the
  // clock can stop its loop.
  int instructionLimit = 100'000;
  std::chrono::milliseconds timeLimit{5000};  // far off, unless the case is about the deadline
  // Evaluated from C++ after the conversation has ended, so it proves an effect that outlived the
  // script. In loaded_chunk_sees_the_globals the script stores math.floor(2.5), and the condition
  // then finds 2.
  const char* after = nullptr;                // a condition that holds once the code has run
};

// Matched as a substring and cut off after "budget", so the rows sharing it do not depend on the
// number that follows. The deadline row spells out "past its 5 ms" instead, because a stop by
// budget must not satisfy it.
constexpr const char* TooLong = "the script ran too long and was stopped (over its budget";
// Shared by the rows that try to replace or remove a global by assignment or rawset: `Variable`,
// `ActorSlot` and `_G` all have to be refused with this same text.
constexpr const char* GameGlobal = "belongs to the game and cannot be replaced";

// Each row becomes one test with its own fixture, so no row sees what another left behind. Sizes
// are chosen to pass a limit by far: memory_filled_and_kept builds 1000 strings, each repeating 16
// bytes 65536 times, which is 1 MiB apiece before separators and about 1 GiB together.
const Hostile Cases[] = {
    // Doors that were shut already.
    {"io_is_not_there", As::Script, "io.open('x', 'w')", "attempt to index a nil value (global 'io')"},
    {"os_is_not_there", As::Script, "os.execute('true')", "attempt to index a nil value (global 'os')"},
    {"require_is_not_there", As::Script, "require('os')", "attempt to call a nil value (global 'require')"},
    {"debug_is_not_there", As::Script, "debug.sethook()", "attempt to index a nil value (global 'debug')"},
    {"dofile_is_not_there", As::Script, "dofile('x')", "attempt to call a nil value (global 'dofile')"},
    {"binary_chunk_is_refused", As::Script, "assert(load(string.dump(function() end), 'dumped', 'b'))",
     "attempt to load a binary chunk"},
    {"endless_loop_stops", As::Script, "while true do end", TooLong},
    {"deep_recursion_stops", As::Script,
     "local t = setmetatable({}, {__index = function(t, k) return t[k] end}) return t.x", "stack overflow"},
    {"rep_bomb_stops", As::Script, "local s = string.rep('x', 2^40)", TooLong},
    {"growing_table_stops", As::Script, "local t = {} while true do t[#t + 1] = {} end", TooLong},
    {"catching_the_stop_does_not_help", As::Script, "while true do pcall(function() while true do end end) end", TooLong},
    {"failing_condition_is_false", As::Condition, "Variable['missing'].field", "attempt to index a nil value (field 'missing')"},
    {"failing_script_line_still_shows", As::Script, "error('boom')", "boom"},
    // Lua: the hook's stop and the message handler.
    {"xpcall_handler_loop_in_script", As::Script,
     "xpcall(function() while true do end end, function(m) while true do end end)", TooLong},
    {"xpcall_handler_loop_in_condition", As::Condition,
     "xpcall(function() while true do end end, function(m) while true do end end)", TooLong},
    // Work inside C functions.
    {"backtracking_pattern_in_script", As::Script, "string.find(string.rep('a', 3000), string.rep('.-', 12) .. 'b')",
     TooLong},
    {"backtracking_pattern_on_a_small_budget", As::Condition,
     "string.find(string.rep('a', 3000), string.rep('.-', 12) .. 'b')", TooLong, 1000},
    {"big_rep_in_a_loop", As::Script, "for i = 1, 1e6 do local s = ('x'):rep(2^22) end", TooLong, 10'000'000},
    {"big_concat_in_a_loop", As::Script,
     "local t = {} for i = 1, 4 do t[i] = ('x'):rep(2^20) end while true do local s = table.concat(t) end", TooLong,
     10'000'000},
    {"empty_rep_spins", As::Script, "string.rep('', 1e15)", TooLong},
    {"huge_table_move", As::Script, "table.move({}, 1, 1e12, 2)", TooLong},
    {"looping_sort_comparator", As::Script, "table.sort({3, 2, 1}, function() while true do end end)", TooLong},
    {"looping_gsub_function", As::Script, "('aaa'):gsub('a', function() while true do end end)", TooLong},
    {"endless_load_reader", As::Script, "load(function() return ('--'):rep(1000) end)", TooLong},
    {"looping_tostring", As::Script, "tostring(setmetatable({}, {__tostring = function() while true do end end}))",
     TooLong},
    {"error_object_with_looping_tostring", As::Script,
     "error(setmetatable({}, {__tostring = function() while true do end end}))", "(error object is not a text)"},
    {"deadline_stops_what_the_budget_allows", As::Script, "while true do end",
     "the script ran too long and was stopped (past its 5 ms)", INT_MAX, std::chrono::milliseconds(5)},
    // Finalizers.
    {"finalizer_is_refused", As::Script, "setmetatable({}, {__gc = function() while true do end end})",
     "finalizers (__gc) are not available to dialogue scripts"},
    {"collector_cannot_be_stopped", As::Script, "collectgarbage('stop')",
     "collectgarbage('stop') is not available to dialogue scripts"},
    // The game's calls after memory is full, and a result that no longer fits.
    {"memory_filled_and_kept", As::Script,
     "big = {} for i = 1, 1000 do big[i] = ('0123456789abcdef'):rep(2^16, tostring(i)) end", "not enough memory",
     100'000'000},
    {"game_result_that_does_not_fit", As::Script, "local t = {} for i = 1, 100 do t[i] = Big() end",
     "not enough memory", 100'000'000},
    {"erroring_newindex_on_globals", As::Script, "setmetatable(_G, {__newindex = function() error('x') end})",
     "cannot change a protected metatable"},
    {"looping_newindex_on_globals", As::Script, "setmetatable(_G, {__newindex = function() while true do end end})",
     "cannot change a protected metatable"},
    // load sees the globals.
    {"loaded_chunk_sees_the_globals", As::Script, "Variable['floor'] = load('return math.floor(2.5)')()", nullptr,
     100'000, std::chrono::milliseconds(5000), "Variable['floor'] == 2"},
    {"loaded_chunk_gets_the_environment_passed", As::Script,
     "Variable['seen'] = load('return here', 'x', 't', {here = 'env'})()", nullptr, 100'000,
     std::chrono::milliseconds(5000), "Variable['seen'] == 'env'"},
    // What later conversations rely on.
    {"string_metatable_is_hidden", As::Script, "getmetatable('').__index.upper = function() return 'poison' end",
     "attempt to index a boolean value"},
    {"string_library_is_read_only", As::Script, "string.upper = function() return 'poison' end",
     "the string library belongs to the game and cannot be changed"},
    {"string_library_rawset_is_refused", As::Script, "rawset(string, 'upper', function() return 'poison' end)",
     "that table belongs to the game and cannot be changed"},
    {"math_library_is_read_only", As::Script, "math.floor = nil", "the math library belongs to the game and cannot be changed"},
    {"variable_table_stays_the_one", As::Script, "Variable = {}", GameGlobal},
    {"variable_metatable_is_protected", As::Script, "setmetatable(Variable, {__index = function() while true do end end})",
     "cannot change a protected metatable"},
    {"staging_function_rawset_is_refused", As::Script, "rawset(_G, 'ActorSlot', function() end)", GameGlobal},
    {"staging_function_cannot_be_removed", As::Script, "ActorSlot = nil", GameGlobal},
    {"globals_name_stays", As::Script, "_G = nil", GameGlobal},
    {"own_globals_are_the_scripts", As::Script, "mine = 3; mine = mine + 1; Variable['mine'] = mine", nullptr, 100'000,
     std::chrono::milliseconds(5000), "Variable['mine'] == 4"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Hostile`. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.symptom; }

class HostileScript : public Testing::DialogueEngineFixture, public ::testing::WithParamInterface<Hostile> {
 protected:
  // Prepares the "Intact" conversation before any case code runs. Its entry 1 is the probe: the
  // condition reads what the cases try to alter, and the script uses a staging function and writes
  // a variable, so reaching that entry and seeing both effects shows that the Lua state still
  // works.
  HostileScript() {
    // Returns 8 x 2^20 = 8,388,608 bytes per call. The row that calls it keeps every result in a
    // table, so its 100 calls would need about 800 MiB and a result from the C++ side is what no
    // longer fits.
    Lua().RegisterFunction("Big", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue(std::string(8u << 20, 'x')); });
    nlohmann::json checked = {{"id", 1}, {"text", "b"}};
    // The terms are joined with `and`, so one changed value is enough to keep entry 1 from being
    // reached. `mark` is set before the case's code runs, while `before` and `Later` come after
    // it, which covers both old values surviving and new ones being accepted.
    checked["conditions"] =
        "Variable['mark'] == 'kept' and Variable['before'] == true and ('abc'):upper() == 'ABC' and "
        "string.upper('abc') == 'ABC' and math.floor(2.5) == 2 and string.rep('ab', 2) == 'abab' and "
        "type(ActorSlot) == 'function' and Later() == 'later'";
    checked["script"] = "ActorSlot('Nalweh', 'LP'); Variable['next'] = true";
    // The id and title differ from those of the "Hostile" database, as both are loaded in the same
    // runtime during a test.
    const nlohmann::json intact = Database(91, "Intact", {{{"id", 0}, {"text", "a"}, {"links", {1}}}, checked});
    Runtime().AddDatabase(Host::DialogueDatabase::Parse(intact.dump(), "Intact"));
  }
  Host::LuaState& Lua() const { return Runtime().Lua(); }
  // Gives the first captured error, or an empty text if there is none. An empty text contains
  // neither expected piece, so the searches in the test fail instead of passing by accident.
  static std::string ErrorLine() {
    for (const auto& line : Host::Log::Captured())
      if (line.level == Host::LogLevel::Error) return line.text;
    return {};
  }

  // One conversation of Nalweh's lines.
  static nlohmann::json Database(int id, const char* title, nlohmann::json entries) {
    // The extra pair of braces matters: it makes "conversations" an array holding one object. With
    // one pair fewer, nlohmann::json would read the key-value pairs as a single object.
    return {{"conversations",
             {{{"id", id}, {"title", title}, {"actor", 3}, {"conversant", 1}, {"entries", std::move(entries)}}}}};
  }
  // Three lines; the middle one carries the code as its script or conditions.
  static std::shared_ptr<Host::DialogueDatabase> HostileDatabase(const Hostile& c) {
    // Entries link 0 to 1 to 2, so the code sits between two plain lines, and a script that fails
    // still has a line after it to move on to.
    nlohmann::json middle = {{"id", 1}, {"text", "b"}, {"links", {2}}};
    middle[c.as == As::Script ? "script" : "conditions"] = c.code;
    const nlohmann::json database =
        Database(90, "Hostile", {{{"id", 0}, {"text", "a"}, {"links", {1}}}, middle, {{"id", 2}, {"text", "c"}}});
    return Host::DialogueDatabase::Parse(database.dump(), "Hostile");
  }
};

// Runs in two halves on one Lua state: first the case's code under the case's limits, then the
// "Intact" conversation under the default ones. The order of the setup, the log clearing and the
// limit changes decides what each half proves.
TEST_P(HostileScript, EndsWithOneErrorWithinTheBoundAndTheNextConversationWorks) {
  const Hostile& c = GetParam();
  auto hostile = HostileDatabase(c);
  ASSERT_TRUE(hostile);
  Runtime().AddDatabase(hostile);
  ASSERT_TRUE(Lua().SetVariable("mark", "kept"));
  // Set only now, after the fixture's own setup, and kept until the second half restores the
  // defaults. The `after` condition therefore still runs under the case's limits.
  Lua().SetInstructionLimit(c.instructionLimit);
  Lua().SetTimeLimit(c.timeLimit);
  // The error count below is exact, so lines logged while loading the databases must not be in it.
  Host::Log::ClearCaptured();

  const auto began = Clock::now();
  ASSERT_TRUE(Runtime().StartConversation("Hostile"));
  // Three lines take three continues to finish, so four leaves one to spare. The cap keeps a
  // conversation that never ends from looping here; it then fails the check that no conversation
  // is active.
  for (int i = 0; i < 4 && Runtime().IsConversationActive(); ++i) Runtime().ContinueConversation();
  const auto took = Clock::now() - began;

  // The time is compared once the calls have returned, so this reports a late return but cannot
  // interrupt a call that is still running.
  EXPECT_LT(took, Bound) << "the call did not return within the bound";
  EXPECT_FALSE(Runtime().IsConversationActive());
  EXPECT_EQ(ended, std::vector<std::string>{"Hostile"}) << "it ends for its listeners as any other";
  if (c.error) {
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << "one clear error line";
    const std::string line = ErrorLine();
    EXPECT_NE(line.find(c.error), std::string::npos) << "expected \"" << c.error << "\" in: " << line;
    // For a script case the line has to contain: database "Hostile" conversation "Hostile" entry 1
    // script. Entry 1 is the middle entry that carries the code.
    const std::string where = std::string("database \"Hostile\" conversation \"Hostile\" entry 1 ") +
                              (c.as == As::Script ? "script" : "conditions");
    EXPECT_NE(line.find(where), std::string::npos) << "the error names where it came from: " << line;
  } else {
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  }
  if (c.after) {
    EXPECT_TRUE(Lua().IsTrue(c.after, "after")) << c.after;
  }

  // The next conversation: the game's values, libraries and staging functions are what they were.
  Lua().SetInstructionLimit(Host::LuaState::DefaultInstructionLimit);
  // Both limits belong to the Lua state, not to a conversation. Left as they were, a case with 5
  // ms or 1000 instructions would make the probe run under that same limit and could fail it for
  // the wrong reason.
  Lua().SetTimeLimit(Host::LuaState::DefaultTimeLimit);
  Host::Log::ClearCaptured();
  // After memory_filled_and_kept the global `big` still holds its strings, so this also checks
  // that the C++ side can write a variable while a script's data fills the memory.
  ASSERT_TRUE(Lua().SetVariable("before", true)) << "the game's own call works";
  Lua().RegisterFunction("Later", nullptr, [](const Host::LuaArgs&) { return Host::LuaValue("later"); });
  ASSERT_TRUE(Runtime().StartConversation("Intact"));
  Runtime().ContinueConversation();
  EXPECT_EQ(LineId(), 1) << "its condition holds";
  // The script wrote `next` from Lua and it is read here from C++. A script that had managed to
  // swap the table would leave the two sides looking at different ones.
  EXPECT_EQ(Lua().GetVariable("next"), Host::LuaValue(true)) << "one Variable table for both sides";
  EXPECT_EQ(puppets->GetSlotID(Actor("Nalweh")), DialogueSlot::LeftPrimary) << "the staging function staged";
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

// The symptom becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores, or googletest rejects it.
INSTANTIATE_TEST_SUITE_P(Cases, HostileScript, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.symptom); });

}  // namespace
