// Conversations played from a fixture database: the order of events, branching on Lua conditions,
// message waits, commands that stay active, and starts that replace a running conversation.
#include <gtest/gtest.h>

#include <functional>

#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/objects/GameObject.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"
#include "tests/host/dialogue/DialogueTestSupport.h"

namespace {

using Testing::DialogueEvents;

// Plays conversations through a dialogue manager and compares what happened as one flat list of
// strings. The UI, the manager's listeners, the Lua function Note and the test commands add to the
// shared DialogueEvents list, so the order across all of them can be checked. StartConversation
// shows the first line, ContinueConversation stands for the player's tap, and Update stands for a
// frame, in which sequencer messages and waits are handled. TakeEvents empties the list, so each
// comparison covers only what came after the one before. Faults are checked through the captured
// log, which is cleared wherever a fresh count is needed.
class ConversationWalkTest : public Testing::WorldFixture {
 protected:
  ConversationWalkTest() {
    // Error counts and LogMentions read captured lines, so capture must be on, and lines left by
    // an earlier test must go, before the database loads.
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
    DialogueEvents().clear();
    database = Host::DialogueDatabase::Load("Dialogue/Walk");
    manager.AddDatabase(database);
    ui = world->CreateObject("UI")->AddComponent<Testing::RecordingDialogueUI>();
    manager.UseDialogueUI(Host::Handle<Host::DialogueUI>(ui));
    manager.Lua().RegisterFunction("Note", nullptr, [](const Host::LuaArgs& args) {
      DialogueEvents().push_back(args.empty() ? "note" : args[0].AsString());
      return Host::LuaValue();
    });
    manager.conversationStarted.AddListener(Host::Delegate<void(Host::Transform*)>(
        [](Host::Transform*) { DialogueEvents().push_back("start"); }));
    manager.conversationLine.AddListener(Host::Delegate<void(const Host::Subtitle&)>([](const Host::Subtitle& s) {
      DialogueEvents().push_back(Host::Format("line {0}", s.dialogueEntry->id));
    }));
    // The suffix makes each expected "end ..." string check one thing more: the manager must
    // already count as idle when its end listeners run, which is what lets a listener start the
    // next conversation.
    manager.conversationEnded.AddListener(Host::Delegate<void(const std::string&)>([this](const std::string& title) {
      DialogueEvents().push_back("end " + title + (manager.IsConversationActive() ? " (still active)" : ""));
    }));
  }

  // Hands the list over and leaves an empty one, so no event is compared twice. A call that
  // ignores the result just discards what has gathered.
  std::vector<std::string> TakeEvents() { return std::exchange(DialogueEvents(), {}); }

  std::shared_ptr<Host::DialogueDatabase> database;
  Host::DialogueManager manager;
  Testing::RecordingDialogueUI* ui = nullptr;
};

TEST_F(ConversationWalkTest, EventsComeInOrderAndConditionsChooseTheBranch) {
  ASSERT_TRUE(database);
  // What the second continue must produce for each value of hasKey: entry 20 with the key, entry
  // 21 without it.
  struct Branch {
    bool hasKey;
    std::vector<std::string> fromSecondLine;
  };
  const std::vector<Branch> branches = {
      {false, {"first stopped", "hide 12", "line 21", "subtitle 21"}},
      {true, {"first stopped", "hide 12", "line 20", "subtitle 20", "second started"}},
  };
  // Both branches run on one manager, so the second pass also shows that a finished conversation
  // leaves nothing behind that changes the next.
  for (const Branch& branch : branches) {
    manager.Lua().SetVariable("hasKey", branch.hasKey);
    ASSERT_TRUE(manager.StartConversation("Intro"));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start", "open", "line 0", "subtitle 0"}));
    manager.ContinueConversation();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"hide 0", "conditions 20", "conditions 21", "script 12",
                                                       "line 12", "subtitle 12", "first started"}));
    EXPECT_EQ(manager.Lua().GetVariable("asked"), Host::LuaValue(true));
    manager.ContinueConversation();
    EXPECT_EQ(TakeEvents(), branch.fromSecondLine) << "hasKey " << branch.hasKey;
    manager.ContinueConversation();
    const std::vector<std::string> third = TakeEvents();
    EXPECT_EQ(third.back(), "subtitle 30");
    // Only the branch through entry 20 has a command still running at this point, so its stop
    // comes ahead of the hide. The other branch starts straight with the hide.
    EXPECT_EQ(third.front(), branch.hasKey ? "second stopped" : "hide 21") << "stay-active commands end at the line change";

    // WaitForMessage holds the line: neither the player nor frames move it on.
    manager.ContinueConversation();
    manager.Update(Testing::FrameStep);
    manager.Update(Testing::FrameStep);
    EXPECT_EQ(manager.CurrentConversationState()->subtitle.dialogueEntry->id, 30);
    // Sending does not release the wait by itself: the continue right after it is still ignored,
    // and only the one after the next update moves on. Entry 30 is the last line, so that one
    // closes the conversation.
    manager.SendSequencerMessage("PlacedKey");
    manager.ContinueConversation();
    EXPECT_EQ(manager.CurrentConversationState()->subtitle.dialogueEntry->id, 30) << "released at the next update";
    manager.Update(Testing::FrameStep);
    manager.ContinueConversation();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"hide 30", "close", "end Intro"}));
    EXPECT_FALSE(manager.IsConversationActive());
    EXPECT_EQ(manager.CurrentConversationState(), nullptr);
  }
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

TEST_F(ConversationWalkTest, SecondStartEndsTheFirstUnderItsTitleAndAnEndListenerMayStartTheNext) {
  // Limits the listener to one start, however often Outro ends.
  bool chained = false;
  manager.conversationEnded.AddListener(Host::Delegate<void(const std::string&)>([&](const std::string& title) {
    if (title == "Outro" && !chained) {
      chained = true;
      EXPECT_TRUE(manager.StartConversation("Choice"));
    }
  }));
  ASSERT_TRUE(manager.StartConversation("Intro"));
  manager.ContinueConversation();
  TakeEvents();
  ASSERT_TRUE(manager.StartConversation("Outro"));
  // The running conversation is closed completely, with its commands stopped, its line hidden and
  // its end reported, before the new one reports its start.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"first stopped", "hide 12", "close", "end Intro", "start", "open",
                                                     "line 0", "subtitle 0"}));
  EXPECT_EQ(manager.LastConversationStarted(), "Outro");

  manager.ContinueConversation();  // Outro has one line: it ends, and its end listener starts Choice
  // The fixture's listener was added first, so "end Outro" is recorded before this test's listener
  // starts Choice and adds "start".
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"hide 0", "close", "end Outro", "start", "open", "line 0", "subtitle 0"}));
  EXPECT_TRUE(manager.IsConversationActive());
  EXPECT_EQ(manager.LastConversationStarted(), "Choice");

  // The player's choices: only the open one is offered, under its menu text.
  manager.ContinueConversation();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"responses Go left"}));
  manager.ContinueConversation();
  EXPECT_TRUE(TakeEvents().empty()) << "a continue does not pass the response menu";
  // A number with no response behind it is logged and otherwise ignored. The menu stays open, as
  // the valid choice after it shows.
  manager.ChooseResponse(3);
  EXPECT_TRUE(Testing::LogMentions("there is no response 3"));
  // The number is the position among the responses offered, not an entry id: position 0 leads to
  // entry 1.
  ui->OnResponseSelected(0);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"hide responses", "hide 0", "line 1", "subtitle 1"}));
  // From here the UI's own callbacks drive the conversation, and they must lead to the same steps
  // as calls on the manager.
  ui->OnContinue();
  ui->OnContinue();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"hide 1", "line 3", "subtitle 3", "hide 3", "close", "end Choice"}));
}

TEST_F(ConversationWalkTest, BadCommandsAndUnknownTitlesNeverStopAConversation) {
  // Entry 0 puts three faulty commands around a good one and adds a failing script, so each fault
  // must be reported without taking the rest of the line with it.
  auto inline_ = Host::DialogueDatabase::Parse(R"json({"conversations": [{"id": 9, "title": "Faults", "entries": [
      {"id": 0, "text": "a", "sequence": "Nope(); Throw(); StayActive(after); Broken(", "script": "error('boom')",
       "links": [1]},
      {"id": 1, "text": "b", "sequence": "StayActive(wait)@Message(Go); Post(Go); SetContinueMode(false)",
       "links": [2]},
      {"id": 2, "text": "c"}]}]})json",
                                               "inline");
  ASSERT_TRUE(inline_);
  manager.AddDatabase(inline_);
  // The single RemoveDatabase further down must be enough to make the title unknown, which would
  // fail if a second registration were kept.
  manager.AddDatabase(inline_);  // adding twice changes nothing
  EXPECT_FALSE(manager.StartConversation("Missing"));
  // The title exists but has no entry 7. Like the unknown title above, this returns false and logs
  // one error, which makes two.
  EXPECT_FALSE(manager.StartConversation("Faults", {}, {}, 7));
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 2u);
  Host::Log::ClearCaptured();

  ASSERT_TRUE(manager.StartConversation("Faults"));
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 4u) << "script, unknown command, throw, malformed step";
  EXPECT_TRUE(Testing::LogMentions("conversation \"Faults\" entry 0"));
  EXPECT_TRUE(Testing::LogMentions("unknown command Nope()"));
  EXPECT_TRUE(Testing::LogMentions("no provider for the request"));
  // StayActive comes after the unknown command and the throwing one, so its running shows that the
  // sequencer went on past both.
  EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << "the thrower was ended, StayActive runs";
  EXPECT_TRUE(manager.IsConversationActive());

  // A wait is registered before the immediate steps start, so Post's message releases it next update.
  manager.ContinueConversation();
  // Drops the events of the line change, so that the next check sees only what the update itself
  // sets off.
  TakeEvents();
  manager.Update(Testing::FrameStep);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"wait started"}));
  // In the Never mode set by the sequence, the line waits for its running command, which ends at the
  // line change; here it runs on, so the line holds until continued.
  manager.Update(Testing::FrameStep);
  EXPECT_EQ(manager.CurrentConversationState()->subtitle.dialogueEntry->id, 1);
  EXPECT_EQ(manager.continueButtonMode(), Host::ContinueButtonMode::Never);

  manager.RemoveDatabase(inline_);  // the running conversation keeps its database alive
  manager.ContinueConversation();
  // The title can no longer be started, but the link from entry 1 to entry 2 still resolves for
  // the conversation under way.
  EXPECT_EQ(manager.CurrentConversationState()->subtitle.formattedText, "c");
  // Entry 2 has no sequence to wait for, so in Never mode one update is enough to end it.
  manager.Update(Testing::FrameStep);
  EXPECT_FALSE(manager.IsConversationActive()) << "Never mode: the last line ends by itself";
  EXPECT_EQ(TakeEvents().back(), "end Faults");
  // With the conversation over and its database removed, the title is not found any more.
  EXPECT_FALSE(manager.StartConversation("Faults"));
}

TEST_F(ConversationWalkTest, ContinuesFromInsideALineWaitForTheNextUpdateSoALoopCannotRecurse) {
  auto loop = Host::DialogueDatabase::Parse(R"json({"conversations": [{"id": 5, "title": "Loop", "entries": [
      {"id": 0, "text": "ping", "sequence": "Continue()", "links": [1]},
      {"id": 1, "text": "pong", "sequence": "Continue()", "links": [0]},
      {"id": 2, "text": "halt", "sequence": "StopHere(); StayActive(never)"}]}]})json",
                                            "inline");
  ASSERT_TRUE(loop);
  manager.AddDatabase(loop);
  ASSERT_TRUE(manager.StartConversation("Loop"));
  // Each pass sees one line and then updates: entry 0 in the first, entry 1 in the second. A
  // Continue() acted on at once would have passed entry 0 before the first check, and gone on
  // round the loop inside the start call.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(manager.CurrentConversationState()->subtitle.dialogueEntry->id, frame % 2);
    manager.Update(Testing::FrameStep);
  }
  // Back at the first line with nothing from the player in between: a round, which ends.
  EXPECT_FALSE(manager.IsConversationActive());
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u);
  EXPECT_TRUE(Testing::LogMentions("goes round entries 0 -> 1 -> 0"));
  Host::Log::ClearCaptured();
  TakeEvents();
  // A command that ends the conversation from its own start: the sequence stops there.
  ASSERT_TRUE(manager.StartConversation("Loop", {}, {}, 2));
  EXPECT_FALSE(manager.IsConversationActive());
  const std::vector<std::string> events = TakeEvents();
  // Only the last three events matter here. "after stop" comes after the end, so the command goes
  // on running its own code once it has closed the conversation.
  EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
            (std::vector<std::string>{"close", "end Loop", "after stop"}));
  // StayActive(never) follows the stopping command in the sequence and must not start, since
  // nothing would be left to end it.
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u);
  // One more frame shows that nothing still pending acts on the conversation that has gone.
  manager.Update(Testing::FrameStep);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

// Entry 1 leads into the round but is not part of it, so the message must name 3 -> 2 -> 3 and
// leave 1 out. The second conversation has the same links but waits for a message at entry 3,
// which counts as input from outside and makes going round legitimate.
TEST_F(ConversationWalkTest, ARoundOfLinksWithNothingFromOutsideEndsOnceWithTheEntriesNamed) {
  auto rounds = Host::DialogueDatabase::Parse(R"json({"conversations": [
      {"id": 6, "title": "Round", "entries": [
        {"id": 1, "text": "start", "links": [3]},
        {"id": 3, "text": "three", "links": [2]},
        {"id": 2, "text": "two", "links": [3]}]},
      {"id": 7, "title": "Waits", "entries": [
        {"id": 1, "text": "start", "links": [3]},
        {"id": 3, "text": "three", "sequence": "WaitForMessage(Placed)", "links": [2]},
        {"id": 2, "text": "two", "links": [3]}]}]})json",
                                              "Rounds");
  ASSERT_TRUE(rounds);
  manager.AddDatabase(rounds);
  // In this mode lines without commands move on by themselves at an update, so a round of links
  // can run with no player at all.
  manager.SetContinueButtonMode(Host::ContinueButtonMode::Never);
  struct Case {
    const char* title;
    bool endsAsARound;
  };
  for (const Case c : {Case{"Round", true}, Case{"Waits", false}}) {
    Host::Log::ClearCaptured();
    ASSERT_TRUE(manager.StartConversation(c.title));
    // The waiting conversation is meant to go on without end, so the frame limit is what ends the
    // loop for it.
    for (int frame = 0; frame < 60 && manager.IsConversationActive(); ++frame) {
      manager.Update(Testing::FrameStep);
      // Sent in frames 0, 5, 10 and so on, after the update, so each message is handled in the
      // next frame at the earliest.
      if (!c.endsAsARound && frame % 5 == 0) manager.SendSequencerMessage("Placed");  // the player placed a piece
    }
    EXPECT_EQ(manager.IsConversationActive(), !c.endsAsARound) << c.title;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), c.endsAsARound ? 1u : 0u) << c.title;
    if (c.endsAsARound) {
      EXPECT_TRUE(Testing::LogMentions(
          "database \"Rounds\" conversation \"Round\" entry 2 goes round entries 3 -> 2 -> 3 with nothing from the player"));
    }
    // Runs in both cases: it ends the waiting conversation, and has nothing left to end after the
    // round.
    manager.StopConversation();
  }
  // The player's continues between the lines of a round are what move it on: no round then.
  manager.SetContinueButtonMode(Host::ContinueButtonMode::Always);
  Host::Log::ClearCaptured();
  ASSERT_TRUE(manager.StartConversation("Round"));
  // Six continues from entry 1 show 3, 2, 3, 2, 3, 2, so the round is passed more than twice
  // without an error.
  for (int i = 0; i < 6; ++i) manager.ContinueConversation();
  EXPECT_TRUE(manager.IsConversationActive());
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

TEST_F(ConversationWalkTest, EveryConversationAChainOfEndListenersStartsIsEndedInTurn) {
  const std::vector<std::string> chain = {"Intro", "Outro", "Choice", "Intro", "Outro"};
  // chain[0] is started by hand below, so the listener goes on from index 1. It stops starting
  // conversations once the index reaches the end of the chain.
  std::size_t next = 1;
  manager.conversationEnded.AddListener(Host::Delegate<void(const std::string&)>([&](const std::string&) {
    if (next < chain.size()) manager.StartConversation(chain[next++]);
  }));
  ASSERT_TRUE(manager.StartConversation(chain[0]));
  TakeEvents();
  // Starting Choice ends Intro, whose listener starts Outro, which must be ended too, and so on
  // down the chain. The "end Choice" expected below belongs to the chain's own Choice; the one
  // asked for here starts last and is still running.
  ASSERT_TRUE(manager.StartConversation("Choice"));
  std::vector<std::string> ends;
  for (const std::string& event : TakeEvents())
    if (event.rfind("end ", 0) == 0) ends.push_back(event);
  EXPECT_EQ(ends, (std::vector<std::string>{"end Intro", "end Outro", "end Choice", "end Intro", "end Outro"}))
      << "each conversation of the chain ended, none was replaced unheard";
  EXPECT_EQ(manager.LastConversationStarted(), "Choice");

  // Listeners that start a conversation at every end would hold a start for ever.
  next = chain.size();
  // This listener answers every end with a new start, so ending what runs can never clear the way.
  // The manager has to give up at some point, return false and leave the listener's latest
  // conversation active.
  manager.conversationEnded.AddListener(Host::Delegate<void(const std::string&)>([&](const std::string&) {
    manager.StartConversation("Outro");
  }));
  Host::Log::ClearCaptured();
  EXPECT_FALSE(manager.StartConversation("Intro"));
  EXPECT_TRUE(Testing::LogMentions("keep starting conversations; \"Intro\" is not started."));
  EXPECT_TRUE(manager.IsConversationActive());
}

// The fixture's manager is the oldest of the three. Destroying the middle one must not change the
// current one, and destroying the newest must fall back to one still alive, not to the one already
// gone.
TEST_F(ConversationWalkTest, TheCurrentRuntimeIsTheNewestOfThoseStillAlive) {
  EXPECT_EQ(Host::DialogueManager::Current(), &manager);
  auto older = std::make_unique<Host::DialogueManager>();
  auto newer = std::make_unique<Host::DialogueManager>();
  EXPECT_EQ(Host::DialogueManager::Current(), newer.get());
  older.reset();
  EXPECT_EQ(Host::DialogueManager::Current(), newer.get()) << "an older one going leaves the newest current";
  newer.reset();
  EXPECT_EQ(Host::DialogueManager::Current(), &manager) << "the newest going hands back to the one before";
}

TEST_F(ConversationWalkTest, ConditionsAndScriptsCompileOncePerDatabaseLoad) {
  ASSERT_TRUE(manager.StartConversation("Intro"));
  manager.ContinueConversation();
  // The count covers only what this walk has reached, so each later walk takes the same two steps
  // before comparing.
  const std::size_t compiled = manager.scripts().CompiledCount();
  EXPECT_GT(compiled, 0u);
  manager.StopConversation();
  ASSERT_TRUE(manager.StartConversation("Intro"));
  manager.ContinueConversation();
  EXPECT_EQ(manager.scripts().CompiledCount(), compiled) << "the second walk compiles nothing";
  manager.StopConversation();

  // A database loaded anew: what was compiled for the old one goes with it.
  manager.RemoveDatabase(database);
  // Lets go of the fixture's own reference to the old database before the new one is loaded.
  database.reset();
  manager.AddDatabase(Host::DialogueDatabase::Load("Dialogue/Walk"));
  // Adding a database compiles nothing: the count is 0 until a walk needs a condition or a script,
  // and then returns to the earlier number.
  EXPECT_EQ(manager.scripts().CompiledCount(), 0u);
  ASSERT_TRUE(manager.StartConversation("Intro"));
  manager.ContinueConversation();
  EXPECT_EQ(manager.scripts().CompiledCount(), compiled);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

}  // namespace

namespace {

// The tutorial locked for good: the board was won while the line before the wait was showing, and the
// wait for the win then started after the win's message had gone by.
TEST_F(ConversationWalkTest, ALineWaitingForAStateThatAlreadyHoldsGoesOnAtOnce) {
  // WaitForMessage holds entry 1 against taps, and the Continue() bound to the same message moves
  // it on, so one message both releases the line and passes it.
  auto waits = Host::DialogueDatabase::Parse(R"json({"conversations": [{"id": 6, "title": "Waits", "entries": [
      {"id": 0, "text": "before", "links": [1]},
      {"id": 1, "text": "wait", "sequence": "WaitForMessage(Won); Continue()@Message(Won)", "links": [2]},
      {"id": 2, "text": "after"}]}]})json",
                                             "inline");
  ASSERT_TRUE(waits);
  manager.AddDatabase(waits);
  struct Case {
    const char* name;
    // The first function runs while entry 0 is showing, the second once entry 1 is waiting.
    std::function<void(Host::Sequencer&)> beforeTheWait, duringTheWait;
    // Only a state that still holds at the wait, or begins during it, lets the line go. A state
    // that has ended, a plain message sent earlier and a state of another name all leave it
    // waiting.
    bool goesOn;
  };
  const auto none = [](Host::Sequencer&) {};
  const Case cases[] = {
      {"held before the line", [](Host::Sequencer& s) { s.SendHoldingMessage("Won"); }, none, true},
      {"held while it waits", none, [](Host::Sequencer& s) { s.SendHoldingMessage("Won"); }, true},
      {"held, then over before the line",
       [](Host::Sequencer& s) {
         s.SendHoldingMessage("Won");
         s.EndHoldingMessage("Won");
       },
       none, false},
      {"an event sent before the line", [](Host::Sequencer& s) { s.SendMessage("Won"); }, none, false},
      {"another state held", [](Host::Sequencer& s) { s.SendHoldingMessage("Lost"); }, none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host::Sequencer& sequencer = manager.sequencer();
    // All cases share one sequencer, and a held state is not tied to a conversation. Without these
    // two calls, "Won" from the first case would release the waits of the later ones. Ending a
    // state that is not held must do nothing, as in the first pass.
    sequencer.EndHoldingMessage("Won");
    sequencer.EndHoldingMessage("Lost");
    ASSERT_TRUE(manager.StartConversation("Waits"));
    c.beforeTheWait(sequencer);
    // Runs a frame while entry 0 is still showing, so a plain message has gone by before the wait
    // begins.
    manager.Update(Testing::FrameStep);
    manager.ContinueConversation();
    ASSERT_EQ(manager.CurrentConversationState()->subtitle.dialogueEntry->id, 1);
    c.duringTheWait(sequencer);
    // Gives -1 when no conversation or no entry is showing, so a conversation that ended by
    // mistake fails the check below instead of reading through a null state.
    const auto shown = [&] {
      const Host::ConversationState* state = manager.CurrentConversationState();
      return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -1;
    };
    for (int frame = 0; frame < 3; ++frame) {
      // Taps only while entry 1 shows: entry 2 is the last line, and a tap there would end the
      // conversation and turn the expected 2 into -1.
      if (shown() == 1) manager.ContinueConversation();  // the player's taps: ignored while the wait holds the line
      manager.Update(Testing::FrameStep);
    }
    EXPECT_EQ(shown(), c.goesOn ? 2 : 1);
    // The sequencer must agree with the line shown: no wait is left once the line has moved on,
    // and one is still open where it has not.
    EXPECT_EQ(sequencer.IsWaitingForMessage(), !c.goesOn);
    manager.StopConversation();
  }
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

}  // namespace
