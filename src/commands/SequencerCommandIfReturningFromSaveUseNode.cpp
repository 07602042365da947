/*
 * Hands the tutorial a dialogue entry id to store as its resume point. The command only sets that
 * id and does not itself move the conversation.
 */
#include "commands/SequencerCommandIfReturningFromSaveUseNode.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandIfReturningFromSaveUseNode::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("IfReturningFromSaveUseNode: Too few parameters. Expected IfReturningFromSaveUseNode(int dialogueEntryId)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("IfReturningFromSaveUseNode: More parameters than expected ({0})", GetParameters());
  } else {
    // Text that is not an integer becomes 0, and entry 0 is then set without an error.
    GrandCentralDispatch::Command<Velmora::Tutorial::ISetResumeFromSaveNode, int>(GetParameterAsInt(0, 0));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandIfReturningFromSaveUseNode)
