// Every data name of the game's command table finds its command; a name that is none is skipped.
#include <gtest/gtest.h>

#include "CommandTest.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "sequencer/GameSequencerCommandNames.h"
#include "ui/hud/HudKeys.h"

namespace {

using Velmora::Custom::DialogueSystem::GameSequencerCommandNames;
using Velmora::Custom::DialogueSystem::IsStayActiveSequencerCommand;

class CommandNamesTest : public Testing::CommandTest {};

TEST_F(CommandNamesTest, EveryDataNameResolvesToItsCommand) {
  for (std::string_view name : GameSequencerCommandNames) {
    std::unique_ptr<Host::SequencerCommand> command = Host::SequencerCommandRegistry::Make(name);
    EXPECT_TRUE(command) << name;
  }
  EXPECT_FALSE(Host::SequencerCommandRegistry::IsRegistered("SendPuzzlePieceBehindDim")) << "the log name is no data name";
}

TEST_F(CommandNamesTest, OnlyTheEightStayActiveOnesRunOnAfterTheirStart) {
  // With no parameters every command fails or does its work in its start; then only the eight run on.
  for (std::string_view name : GameSequencerCommandNames) {
    std::unique_ptr<Host::SequencerCommand> command = Host::SequencerCommandRegistry::Make(name);
    ASSERT_TRUE(command) << name;
    command->Setup({}, &manager, "test");
    command->Start();
    EXPECT_EQ(command->IsStopped(), !IsStayActiveSequencerCommand(name)) << name;
  }
}

TEST_F(CommandNamesTest, UnknownNameIsLoggedOnceAndTheRestOfTheSequenceRuns) {
  RecordCommand<Velmora::UI::IHidePuzzlePieceShelf, bool>("IHidePuzzlePieceShelf");
  EXPECT_EQ(Run("hideShelf(true); HideShelf(true)"),
            (Outcome{{"Sequencer: unknown command hideShelf() in test; it is skipped."}, {"IHidePuzzlePieceShelf(True)"}}));
}

}  // namespace
