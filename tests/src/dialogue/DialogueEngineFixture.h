// The bundled dialogue stage with a running dialogue engine: its 25 staging functions registered in
// the stage's runtime, and the stage and props handed to it.
#pragma once

#include <memory>

#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueLuaHandler.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace Testing {

class DialogueEngineFixture : public DialogueStageFixture {
 protected:
  DialogueEngineFixture() {
    using namespace Velmora::Dialogue;
    engine = std::make_shared<DialogueEngine>();
    controller->StartCoroutine(engine->StartEngine(nullptr, {}));
    // The stage woke before the engine listened; it announces itself again as a new scene would.
    Bus::Broadcast<DialoguePuppetManager, DialoguePuppetManager*>(puppets);
    Bus::Broadcast<DialoguePropManager, DialoguePropManager*>(props);
    Frame();
  }
  void Stop() {
    controller->StartCoroutine(engine->StopEngine());
    Frames(2);
  }

  std::shared_ptr<Velmora::Dialogue::DialogueEngine> engine;
};

}  // namespace Testing
