#include "dialogue/DialogueEngine.h"

#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueLuaHandler.h"
#include "dialogue/DialoguePropManager.h"
#include "dialogue/DialoguePuppetManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/routines/YieldInstruction.h"

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

DialogueEngine::DialogueEngine() = default;

DialogueEngine::~DialogueEngine() { Deregister(); }

Host::Routine DialogueEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine) {
  auto self = shared_from_this();
  parentEngine = currentEngine;
  _luaHandler = std::make_shared<DialogueLuaHandler>();
  _luaHandler->RegisterLuaFunctions();
  if (!registered_) {
    registered_ = true;
    Bus::RegisterCommand<IPlayDialogue, std::string>(&DialogueEngine::PlayDialogue);
    Bus::RegisterBroadcastListener<DialoguePuppetManager, DialoguePuppetManager*>(
        {this, &DialogueEngine::AssignPuppetManagerToLuaHandler});
    Bus::RegisterBroadcastListener<DialoguePropManager, DialoguePropManager*>({this, &DialogueEngine::AssignItemManagerToLuaHandler});
  }
  co_yield nullptr;
}

Host::Routine DialogueEngine::StopEngine() {
  auto self = shared_from_this();
  // Mended: the stop left a running conversation playing; its sequences then reached a scene being
  // unloaded and its end reached whatever engine came next (a cutscene resumes on any end). It is
  // stopped here, while this engine's listeners still hear it.
  if (Host::DialogueManager* runtime = Host::DialogueManager::Current(); runtime && runtime->IsConversationActive())
    runtime->StopConversation();
  Deregister();
  if (_luaHandler) _luaHandler->UnregisterLuaFunctions();
  _luaHandler = nullptr;
  co_yield nullptr;
}

void DialogueEngine::Deregister() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IPlayDialogue, std::string>();
  Bus::DeregisterBroadcastListener<DialoguePuppetManager, DialoguePuppetManager*>({this, &DialogueEngine::AssignPuppetManagerToLuaHandler});
  Bus::DeregisterBroadcastListener<DialoguePropManager, DialoguePropManager*>({this, &DialogueEngine::AssignItemManagerToLuaHandler});
}

void DialogueEngine::PlayDialogue(std::string conversationName) {
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  if (runtime && runtime->IsConversationActive())
    Host::Log::ErrorFormat("Starting dialogue {0} while another dialogue is already playing.", conversationName);
  // Whoever asked waits for the end of this conversation: one that cannot start ends at once, so the
  // puzzle flow (or a cutscene) goes on instead of waiting for ever.
  if (!runtime) {
    Host::Log::ErrorFormat("Cannot start dialogue {0}: there is no dialogue runtime in the scene.", conversationName);
    Bus::Broadcast<IDialogueEnded, std::string>(conversationName);
    return;
  }
  if (!runtime->StartConversation(conversationName)) Bus::Broadcast<IDialogueEnded, std::string>(conversationName);
}

void DialogueEngine::AssignPuppetManagerToLuaHandler(DialoguePuppetManager* puppetManager) {
  if (!_luaHandler) return;
  _luaHandler->SetPuppetManager(puppetManager);
  _luaHandler->RegisterLuaFunctions();
}

void DialogueEngine::AssignItemManagerToLuaHandler(DialoguePropManager* itemManager) {
  if (!_luaHandler) return;
  _luaHandler->SetPropManager(itemManager);
  _luaHandler->RegisterLuaFunctions();
}

}  // namespace Velmora::Dialogue
