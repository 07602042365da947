// The bundled dialogue stage (runtime with bridge and panel, puppets, props) built in a fresh world,
// with the fixture database "Dialogue/Stage" in its runtime and the bus events it raises recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueKeys.h"
#include "dialogue/DialoguePropManager.h"
#include "dialogue/DialoguePuppetManager.h"
#include "dialogue/DialogueSystemManager.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueSystemController.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"

namespace Testing {

// Builds the stage from its template for each test and keeps plain pointers to its parts, which
// own nothing: once a test destroys a part, its pointer must not be used. Tests drive the
// conversation through Runtime() and the UI, let time pass with frames, then read the results from
// the stage, the captured log and the list of ended conversations.
class DialogueStageFixture : public WorldFixture {
 protected:
  using Bus = Velmora::GrandCentralDispatch;

  DialogueStageFixture() {
    // Capture starts before the stage is built, so messages from its waking are recorded too, and
    // clearing drops what an earlier test left.
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
    stage = Host::InstantiateTemplate("Templates/Dialogue/Dialogue Stage");
    EXPECT_NE(stage, nullptr);
    controller = stage->GetComponentInChildren<Host::DialogueSystemController>();
    ui = stage->GetComponentInChildren<Velmora::Dialogue::StandardDialogueUI>();
    bridge = stage->GetComponentInChildren<Velmora::Dialogue::DialogueSystemManager>();
    puppets = stage->GetComponentInChildren<Velmora::Dialogue::DialoguePuppetManager>();
    props = stage->GetComponentInChildren<Velmora::Dialogue::DialoguePropManager>();
    Runtime().AddDatabase(Host::DialogueDatabase::Load("Dialogue/Stage"));
    Bus::RegisterBroadcastListener<Velmora::Dialogue::IDialogueEnded, std::string>(
        Host::Delegate<void(std::string)>([this](std::string title) { ended.push_back(title); }, this));
    Frame();
  }

  Host::DialogueManager& Runtime() const { return controller->Runtime(); }
  // Gives -1 when no conversation runs or its state has no entry, so comparing with a real line
  // number fails cleanly instead of reading through a null pointer.
  int LineId() const {
    const Host::ConversationState* state = Runtime().CurrentConversationState();
    return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -1;
  }
  // The name must be in the loaded database, because the lookup result is dereferenced unchecked.
  const Host::DialogueActor& Actor(const char* name) const { return *Runtime().masterDatabase().FindActor(name); }
  bool Lua(const std::string& code) { return Runtime().Lua().Run(code, "test"); }
  // A handle whose object is gone counts as inactive.
  bool Active(const Host::Handle<Host::GameObject>& object) const { return object.Get() && object->activeInHierarchy(); }

  Host::GameObject* stage = nullptr;
  Host::DialogueSystemController* controller = nullptr;
  Velmora::Dialogue::StandardDialogueUI* ui = nullptr;
  Velmora::Dialogue::DialogueSystemManager* bridge = nullptr;
  Velmora::Dialogue::DialoguePuppetManager* puppets = nullptr;
  Velmora::Dialogue::DialoguePropManager* props = nullptr;
  // Titles in the order their ends were raised, repeats included, so a conversation that ends
  // twice shows up as two entries.
  std::vector<std::string> ended;
};

}  // namespace Testing
