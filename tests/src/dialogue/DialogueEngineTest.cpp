// The dialogue engine on the bundled stage: its start and stop, IPlayDialogue, the staging
// functions' checks and texts, RegisterLuaFunction's missing name, and the mended lifetimes (a stop
// mid-conversation, a stage gone with its scene).
#include <gtest/gtest.h>

#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueLuaHandler.h"
#include "tests/src/dialogue/DialogueEngineFixture.h"

// A Lua function's owner that lets go of its last owner from inside the call, then still reads itself.
struct DropsItself {
  // The owner sits in a function-local static and is handed out by reference, so the test can fill
  // it and Drop can empty the very same pointer from inside the call.
  static std::shared_ptr<DropsItself>& Owner() {
    static std::shared_ptr<DropsItself> owner;
    return owner;
  }
  void Drop(const Host::LuaArgs&) {
    // When this was the last strong reference, the object now lives only as long as the caller
    // holds another one. The increment below writes to a member, so it touches freed memory unless
    // the Lua binding keeps a shared_ptr locked for the whole call.
    Owner().reset();
    calls += 1;
  }
  int calls = 0;
};

// Registration looks a Lua name up in this table to find the member function to call. The
// specialisation has to stand before the first RegisterLuaFunction<DropsItself>, because a
// template may not be specialised after it has been instantiated.
template <>
struct Velmora::Dialogue::LuaFunctionTable<DropsItself> {
  using Method = void (DropsItself::*)(const Host::LuaArgs&);
  static const std::vector<std::pair<std::string_view, Method>>& Methods() {
    static const std::vector<std::pair<std::string_view, Method>> table = {{"Drop", &DropsItself::Drop}};
    return table;
  }
};

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;

using DialogueEngineRun = Testing::DialogueEngineFixture;

// Owner() holds the one strong reference and the registration gets a weak one, so the first call
// destroys the object and the second finds nothing to call.
TEST_F(DialogueEngineRun, AFunctionWhoseCallDropsItsOwnerFinishesOnALiveObject) {
  DropsItself::Owner() = std::make_shared<DropsItself>();
  std::weak_ptr<DropsItself> watch = DropsItself::Owner();
  DialogueLuaHandler::RegisterLuaFunction<DropsItself>(watch, "Drop");
  EXPECT_TRUE(Lua("Drop()"));  // under AddressSanitizer a use after free fails here
  EXPECT_TRUE(watch.expired()) << "released once the call is over";
  EXPECT_TRUE(Lua("Drop()")) << "a later call finds no owner and does nothing";
  // Exactly one error across both calls: the first call ran without a complaint, and the message
  // checked below belongs to the second.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u);
  EXPECT_TRUE(Host::Log::Contains("Lua function Drop was called after its owner was destroyed."));
}

TEST_F(DialogueEngineRun, StartRegistersTheStagingFunctionsAndStopRemovesThem) {
  // The count is asserted first because the loops below would pass without checking a thing if the
  // list of names were empty.
  ASSERT_EQ(DialogueLuaHandler::LuaMethodNames().size(), 25u);
  for (std::string_view name : DialogueLuaHandler::LuaMethodNames()) EXPECT_TRUE(Runtime().Lua().IsFunctionRegistered(name)) << name;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_TRUE((Bus::IsCommandRegistered<IPlayDialogue, std::string>()));
  Stop();
  for (std::string_view name : DialogueLuaHandler::LuaMethodNames()) EXPECT_FALSE(Runtime().Lua().IsFunctionRegistered(name)) << name;
  EXPECT_FALSE((Bus::IsCommandRegistered<IPlayDialogue, std::string>()));
}

// Lua itself reports success in each case. A refused call is not a script error, so the
// conversation's script runs on and the refusal shows up in the log alone.
TEST_F(DialogueEngineRun, StagingChecksLogTheirTextsAndStageNothing) {
  struct Case {
    const char* call;
    const char* logged;
  };
  // The table pins down some less obvious rules. Slot names are case-sensitive: 'lp' is refused
  // while 'LP' names a slot. The ThenFlip variants log under the plain function's name, and an
  // emotion given as nil reads the same as one left out.
  const Case cases[] = {
      {"ActorSlot('Nalweh', 'lp')", "Unknown actor or slot Id. ActorSlot(Nalweh, lp)"},
      {"ActorSlot('Nobody', 'LP')", "Unknown actor or slot Id. ActorSlot(Nobody, LP)"},
      {"ActorSlotThenFlip('Nalweh', 'X')", "Unknown actor or slot Id. ActorSlot(Nalweh, X)"},
      {"MoveToSlotThenFlip('Nalweh', 'rs')", "Unknown actor or slot Id. MoveToSlot(Nalweh, rs)"},
      {"RemoveActor('Nobody')", "Unknown actor. RemoveActor(Nobody)"},
      {"SetEmotion('Nobody', 'Happy-Default')", "Unknown actor. SetEmotion(Nobody, Happy-Default)"},
      {"SetPose('Nalweh', nil)", "Emotion cannot be null"},
      {"SetExpressionImmediate('Nalweh')", "Emotion cannot be null"},
      {"SetNameplateDirection('Left')", "Undefined direction. SetNameplateDirection(Left)"},
      {"ToFront('')", "Unknown actor. ToFront()"},  // no conversation: no speaker to stand in
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the count of one below belongs to this call and not to the cases
    // before it.
    Host::Log::ClearCaptured();
    EXPECT_TRUE(Lua(c.call)) << c.call;
    EXPECT_TRUE(Host::Log::Contains(c.logged)) << c.call;
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << c.call;
  }
  // Nalweh is a known actor and was named in several refused calls, so a staging that slipped
  // through before its check would show here.
  EXPECT_FALSE(puppets->GetSlotID(Actor("Nalweh")).has_value());
}

TEST_F(DialogueEngineRun, UpIsAcceptedAndHidesBothNameplates) {
  // A nameplate is shown first, so that the checks after 'UP' see it being hidden and not merely
  // never shown.
  EXPECT_TRUE(Lua("SetNameplateDirection('RIGHT')"));
  EXPECT_TRUE(ui->subtitleRightNameplate->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Lua("SetNameplateDirection('UP')"));
  EXPECT_FALSE(ui->subtitleRightNameplate->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ui->subtitleLeftNameplate->gameObject()->activeInHierarchy());
  EXPECT_EQ(ui->PortraitName(), nullptr) << "no name shows";
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
}

TEST_F(DialogueEngineRun, EmptyActorNameStagesTheActorOfTheNextNpcLine) {
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));  // Nalweh speaks; Torvesa's line follows
  EXPECT_TRUE(Lua("ActorSlot('', 'RP')"));
  EXPECT_EQ(puppets->GetSlotID(Actor("Torvesa")), DialogueSlot::RightPrimary);
  // The current speaker must stay off the stage: the empty name stands for the one who speaks
  // next, not for the one speaking now.
  EXPECT_FALSE(puppets->GetSlotID(Actor("Nalweh")).has_value());
}

TEST_F(DialogueEngineRun, SecondPlayDialogueLogsAndStillStarts) {
  Bus::Command<IPlayDialogue, std::string>("Five Lines");
  Bus::Command<IPlayDialogue, std::string>("Short");
  EXPECT_TRUE(Host::Log::Contains("Starting dialogue Short while another dialogue is already playing."));
  EXPECT_EQ(Runtime().LastConversationStarted(), "Short");
  // Starting the second conversation ends the first, and that end is reported once. "Short" is
  // still running and so is not in the list.
  EXPECT_EQ(ended, std::vector<std::string>{"Five Lines"});
}

TEST_F(DialogueEngineRun, UnknownConversationEndsAtOnceSoTheCallerGoesOn) {
  Bus::Command<IPlayDialogue, std::string>("Nowhere");
  // No frame passes between the command and this check, so the end is raised within the command
  // itself. A caller that waits for the end event would otherwise wait forever on a title that
  // does not exist.
  EXPECT_EQ(ended, std::vector<std::string>{"Nowhere"});
}

TEST_F(DialogueEngineRun, RegisteringAMissingNameLogsTheTypeAndRegistersNothing) {
  DialogueLuaHandler::RegisterLuaFunction<DialogueLuaHandler>(std::weak_ptr(engine->LuaHandler()), "Dance");
  // The type is logged with dots between its namespaces, not with the C++ double colons.
  EXPECT_TRUE(Host::Log::Contains(
      "Could not find method named (Dance) on type (Velmora.Dialogue.DialogueLuaHandler) to register with Lua."));
  EXPECT_FALSE(Runtime().Lua().IsFunctionRegistered("Dance"));
}

TEST_F(DialogueEngineRun, EngineStopMidConversationLeavesNoConversationAndNoLateEnd) {
  Bus::Command<IPlayDialogue, std::string>("Five Lines");
  ASSERT_TRUE(Runtime().IsConversationActive());
  Stop();
  EXPECT_FALSE(Runtime().IsConversationActive());
  // A copy, not a reference: the last check compares the live list with what it held at the stop.
  const auto endsAtStop = ended;
  EXPECT_EQ(endsAtStop, std::vector<std::string>{"Five Lines"}) << "it ends while the engine still listens";
  // Thirty frames and one more continue give a leftover coroutine or callback the chance to report
  // a second end.
  Frames(30);
  ui->OnContinue();
  EXPECT_EQ(ended, endsAtStop) << "nothing ends later";
}

TEST_F(DialogueEngineRun, StagingCallAfterTheStageIsGoneLogsOneErrorAndDoesNothing) {
  world->Destroy(puppets->gameObject());  // the prop manager hangs below it
  Frame();
  // The engine is still running, so its functions remain registered and Lua still reaches them
  // after the stage has gone. Each has to notice the missing stage on its own.
  EXPECT_TRUE(Lua("ActorSlot('Nalweh', 'LP')"));
  EXPECT_TRUE(Lua("ShowProp('Pendant')"));
  EXPECT_TRUE(Host::Log::Contains("ActorSlot was called without a puppet stage in the scene; nothing is staged."));
  EXPECT_TRUE(Host::Log::Contains("ShowProp was called without a prop stage in the scene; nothing is shown."));
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 2u);
}

}  // namespace
