// The 25 staging functions that dialogue scripts call to place puppets, change their emotions, tint
// the speaker, turn the nameplate and show props. Each checks its Lua arguments (actor names, slot
// ids, direction names) and hands the call to the stage it was given: the scene's puppet manager
// or prop manager.
//
// The functions live in the Lua interpreter of the current dialogue runtime (Host::DialogueManager::
// Current()). The stages are held as handles: a stage whose scene unloaded reads empty, and a call
// then logs one error and does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialoguePropManager.h"
#include "dialogue/DialoguePuppetManager.h"
#include "dialogue/LuaFunctionTable.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/dialogue/DialogueManager.h"
#include "host/lua/LuaValue.h"
#include "host/objects/Handle.h"

namespace Host {
struct DialogueActor;
}

namespace Velmora::Dialogue {

class DialoguePuppetManager;
class DialoguePropManager;

class DialogueLuaHandler : public std::enable_shared_from_this<DialogueLuaHandler> {
 public:
  // The staging functions' names, in the order they register and unregister.
  static const std::vector<std::string_view>& LuaMethodNames();

  void SetPuppetManager(DialoguePuppetManager* puppetManager);
  void SetPropManager(DialoguePropManager* propManager);
  DialoguePuppetManager* PuppetManager() const;
  DialoguePropManager* PropManager() const;

  // Into the current runtime's interpreter; registering again replaces the earlier bindings.
  void RegisterLuaFunctions();
  // From the runtime they were registered in, when it is still the current one.
  void UnregisterLuaFunctions();

  // Binds the Lua function methodName to T's operation of that name (LuaFunctionTable<T>), called on
  // the instance while it lives; the instance is held for the whole call, so the operation may drop
  // the last other owner of it. An unknown name logs one error and registers nothing.
  template <class T>
  static void RegisterLuaFunction(std::weak_ptr<T> instance, std::string_view methodName) {
    RegisterLuaFunction<T>([instance] { return instance.lock(); }, methodName);
  }
  template <class T>
  static void RegisterLuaFunction(Host::Handle<T> instance, std::string_view methodName) {
    RegisterLuaFunction<T>(
        [instance]() -> std::shared_ptr<T> {
          std::shared_ptr<T> held = instance.Weak().lock();
          return held && instance.Get() ? held : nullptr;  // a destroyed component reads empty
        },
        methodName);
  }

  // The runtime's actor named so; null or empty: the actor who speaks now (or the next NPC line's).
  static const Host::DialogueActor* GetActorOrDefault(const std::string& actorName);
  static const Host::DialogueActor* GetSpeakerActor();

 private:
  friend struct LuaFunctionTable<DialogueLuaHandler>;

  template <class T>
  static void RegisterLuaFunction(std::function<std::shared_ptr<T>()> target, std::string_view methodName);
  static bool RegisterInRuntime(std::string_view name, std::function<bool()> isAlive,
                                std::function<void(const Host::LuaArgs&)> call);

  // Rows 1 to 25 of the staging table.
  void ActorSlot(const Host::LuaArgs& args);
  void ActorSlotThenFlip(const Host::LuaArgs& args);
  void MoveToSlot(const Host::LuaArgs& args);
  void MoveToSlotThenFlip(const Host::LuaArgs& args);
  void RemoveActor(const Host::LuaArgs& args);
  void ToFront(const Host::LuaArgs& args);
  void ToBack(const Host::LuaArgs& args);
  void FadeIn(const Host::LuaArgs& args);
  void FadeOut(const Host::LuaArgs& args);
  void SetInvisible(const Host::LuaArgs& args);
  void SetVisible(const Host::LuaArgs& args);
  void Flip(const Host::LuaArgs& args);
  void SetEmotion(const Host::LuaArgs& args);
  void SetEmotionImmediate(const Host::LuaArgs& args);
  void SetExpression(const Host::LuaArgs& args);
  void SetExpressionImmediate(const Host::LuaArgs& args);
  void SetPose(const Host::LuaArgs& args);
  void SetPoseImmediate(const Host::LuaArgs& args);
  void ExpectPuppets(const Host::LuaArgs& args);
  void ShowProp(const Host::LuaArgs& args);
  void HideProp(const Host::LuaArgs& args);
  void FadeInProp(const Host::LuaArgs& args);
  void FadeOutProp(const Host::LuaArgs& args);
  void SetNameplateDirection(const Host::LuaArgs& args);
  void SetNoSpeaker(const Host::LuaArgs& args);

  // The stage for a call, or null after one error naming the call.
  DialoguePuppetManager* PuppetStage(std::string_view command) const;
  DialoguePropManager* PropStage(std::string_view command) const;
  // Forms A to C of the checks: the call runs only when they pass.
  void WithActorAndSlot(std::string_view command, const Host::LuaArgs& args,
                        const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&, int slot)>& call);
  void WithActor(std::string_view command, const Host::LuaArgs& args,
                 const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&)>& call);
  void WithActorAndId(std::string_view command, const Host::LuaArgs& args,
                      const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&, const std::string&)>& call);

  Host::Handle<DialoguePuppetManager> _puppetManager;
  Host::Handle<DialoguePropManager> _propManager;
  Host::DialogueManager* registeredIn_ = nullptr;  // compared with Current(), never followed
};

template <>
struct LuaFunctionTable<DialogueLuaHandler> {
  using Method = void (DialogueLuaHandler::*)(const Host::LuaArgs&);
  static const std::vector<std::pair<std::string_view, Method>>& Methods();
};

template <class T>
void DialogueLuaHandler::RegisterLuaFunction(std::function<std::shared_ptr<T>()> target, std::string_view methodName) {
  for (const auto& [name, method] : LuaFunctionTable<T>::Methods()) {
    if (name != methodName) continue;
    RegisterInRuntime(
        name, [target] { return target() != nullptr; },
        [target, method = method](const Host::LuaArgs& args) {
          // Mended: the instance was looked up and dropped at once, so a call that released the
          // handler's last owner ran on a destroyed object.
          if (const std::shared_ptr<T> instance = target()) (instance.get()->*method)(args);
        });
    return;
  }
  Host::Log::ErrorFormat("Could not find method named ({0}) on type ({1}) to register with Lua.", methodName,
                         Host::TypeName<T>());
}

}  // namespace Velmora::Dialogue
