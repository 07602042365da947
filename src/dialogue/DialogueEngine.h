// The secondary engine of every mode that plays conversations (story puzzle, cutscene, fact scene).
// While it runs it is the one place that starts conversations (Command<IPlayDialogue, std::string>)
// and its handler's 25 staging functions exist in the dialogue runtime's Lua.
//
// The scene's puppet and prop managers announce themselves (Broadcast<DialoguePuppetManager, ...>,
// Broadcast<DialoguePropManager, ...>) and are handed to the handler. The dialogue runtime lives in the
// scene with its stage, so it may appear after this engine started: the functions are registered at
// the start and again, into the runtime then current, whenever a stage is handed over.
//
// Its own start and stop broadcast nothing; PauseGame and ResumeGame broadcast Pause and Resume under
// Broadcast<DialogueEngine, GameState>.
#pragma once

#include <memory>
#include <string>

#include "framework/SecondaryEngine.h"

namespace Velmora::Dialogue {

class DialogueLuaHandler;
class DialoguePuppetManager;
class DialoguePropManager;

class DialogueEngine : public SecondaryEngine<DialogueEngine> {
 public:
  DialogueEngine();
  ~DialogueEngine() override;

  // The new-current-engine callback is not used.
  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine callback) override;
  Host::Routine StopEngine() override;

  static void PlayDialogue(std::string conversationName);
  void AssignPuppetManagerToLuaHandler(DialoguePuppetManager* puppetManager);
  void AssignItemManagerToLuaHandler(DialoguePropManager* itemManager);

  const std::shared_ptr<DialogueLuaHandler>& LuaHandler() const { return _luaHandler; }

 private:
  void Deregister();

  std::shared_ptr<DialogueLuaHandler> _luaHandler;
  bool registered_ = false;
};

}  // namespace Velmora::Dialogue
