/*
 * Connects calls made in dialogue scripts to the puppet and prop stages. One table pairs each Lua
 * name with a member function, and both registering and unregistering walk that table's names. A
 * call from Lua arrives as a list of loosely typed values; the With... helpers turn them into an
 * actor, a slot or an id, report what does not resolve, then look up the stage and run the small
 * lambda that the staging function passed in. Registration has to happen again when the current
 * runtime changes, since the bindings belong to one runtime's interpreter.
 */
#include "dialogue/DialogueLuaHandler.h"

#include "dialogue/DialoguePropManager.h"
#include "dialogue/DialoguePuppetManager.h"
#include "dialogue/DialogueSlot.h"
#include "framework/DirectionFromText.h"
#include "host/core/Format.h"
#include "host/dialogue/ConversationState.h"

namespace Velmora::Dialogue {

namespace {

// A missing argument reads as nil.
const Host::LuaValue& Arg(const Host::LuaArgs& args, std::size_t index) {
  // Static because the function returns a reference: the nil must outlive the call. References to
  // present arguments point into args and last only as long as it does.
  static const Host::LuaValue nil;
  return index < args.size() ? args[index] : nil;
}

// The argument as the error texts print it: nil as nothing, numbers and booleans as Lua would.
std::string Text(const Host::LuaValue& value) {
  // Besides error texts, the result serves as the actor name, id or prop name itself. A nil
  // therefore becomes an empty name, which GetActorOrDefault takes to mean the current speaker.
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  if (value.IsNumber()) return Host::Format("{0}", value.AsNumber());
  return "";
}

}  // namespace

// Derived once from the method table, so the two cannot drift apart: a function added to the table
// is registered and unregistered without further changes. The views point at the table's string
// literals and stay valid for the whole run.
const std::vector<std::string_view>& DialogueLuaHandler::LuaMethodNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const auto& [name, method] : LuaFunctionTable<DialogueLuaHandler>::Methods()) list.push_back(name);
    return list;
  }();
  return names;
}

// A new staging function needs a row here as well as its member function; without the row,
// RegisterLuaFunction finds no match for the name and logs an error. The text in the row is what
// scripts call, so changing it breaks the scripts that use it.
const std::vector<std::pair<std::string_view, LuaFunctionTable<DialogueLuaHandler>::Method>>&
LuaFunctionTable<DialogueLuaHandler>::Methods() {
  using H = DialogueLuaHandler;
  static const std::vector<std::pair<std::string_view, Method>> table = {
      {"ActorSlot", &H::ActorSlot},
      {"ActorSlotThenFlip", &H::ActorSlotThenFlip},
      {"MoveToSlot", &H::MoveToSlot},
      {"MoveToSlotThenFlip", &H::MoveToSlotThenFlip},
      {"RemoveActor", &H::RemoveActor},
      {"ToFront", &H::ToFront},
      {"ToBack", &H::ToBack},
      {"FadeIn", &H::FadeIn},
      {"FadeOut", &H::FadeOut},
      {"SetInvisible", &H::SetInvisible},
      {"SetVisible", &H::SetVisible},
      {"Flip", &H::Flip},
      {"SetEmotion", &H::SetEmotion},
      {"SetEmotionImmediate", &H::SetEmotionImmediate},
      {"SetExpression", &H::SetExpression},
      {"SetExpressionImmediate", &H::SetExpressionImmediate},
      {"SetPose", &H::SetPose},
      {"SetPoseImmediate", &H::SetPoseImmediate},
      {"ExpectPuppets", &H::ExpectPuppets},
      {"ShowProp", &H::ShowProp},
      {"HideProp", &H::HideProp},
      {"FadeInProp", &H::FadeInProp},
      {"FadeOutProp", &H::FadeOutProp},
      {"SetNameplateDirection", &H::SetNameplateDirection},
      {"SetNoSpeaker", &H::SetNoSpeaker},
  };
  return table;
}

// Here rather than in the header, which only declares the stages' types.
DialoguePuppetManager* DialogueLuaHandler::PuppetManager() const { return _puppetManager.Get(); }
DialoguePropManager* DialogueLuaHandler::PropManager() const { return _propManager.Get(); }

// Setting a stage does not touch the Lua bindings. DialogueEngine follows this call with
// RegisterLuaFunctions, because the runtime may have appeared together with the stage.
void DialogueLuaHandler::SetPuppetManager(DialoguePuppetManager* puppetManager) {
  _puppetManager = Host::Handle<DialoguePuppetManager>(puppetManager);
}

void DialogueLuaHandler::SetPropManager(DialoguePropManager* propManager) {
  _propManager = Host::Handle<DialoguePropManager>(propManager);
}

void DialogueLuaHandler::RegisterLuaFunctions() {
  // Just the latest runtime is remembered. When none exists yet this stays null and the method
  // returns without an error, since a later call can still register the functions.
  registeredIn_ = Host::DialogueManager::Current();
  if (!registeredIn_) return;
  // The bindings get a weak reference, so the interpreter does not keep the handler alive. This
  // requires the handler to be owned by a shared_ptr already, as in DialogueEngine::StartEngine;
  // calling it from the constructor would bind functions whose target is empty.
  for (std::string_view name : LuaMethodNames()) RegisterLuaFunction<DialogueLuaHandler>(weak_from_this(), name);
}

void DialogueLuaHandler::UnregisterLuaFunctions() {
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  // A runtime that went with its scene took its interpreter, and the functions, along.
  if (runtime && runtime == registeredIn_)
    for (std::string_view name : LuaMethodNames()) runtime->Lua().UnregisterFunction(name);
  // Cleared on both paths, so a second call removes nothing until the functions are registered
  // again.
  registeredIn_ = nullptr;
}

// Shared, untyped end of the RegisterLuaFunction templates: the handler's type is already hidden
// inside the two callbacks. It returns false, after one error, when there is no runtime to
// register in.
bool DialogueLuaHandler::RegisterInRuntime(std::string_view name, std::function<bool()> isAlive,
                                           std::function<void(const Host::LuaArgs&)> call) {
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  if (!runtime) {
    Host::Log::ErrorFormat("Lua function {0} cannot be registered: there is no dialogue runtime.", name);
    return false;
  }
  // The name is copied into a string and the callback is moved into the wrapper, so the binding
  // does not depend on this method's arguments. The wrapper returns a default LuaValue, so scripts
  // get nil back from every staging function.
  runtime->Lua().RegisterFunction(std::string(name), std::move(isAlive), [call = std::move(call)](const Host::LuaArgs& args) {
    call(args);
    return Host::LuaValue();
  });
  return true;
}

// Gives null when there is no runtime, no conversation state or no dialogue entry. Callers treat
// that like an unknown name.
const Host::DialogueActor* DialogueLuaHandler::GetSpeakerActor() {
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  const Host::ConversationState* state = runtime ? runtime->CurrentConversationState() : nullptr;
  if (!state) return nullptr;
  // A waiting NPC response wins over the line being shown. With one or more NPC responses, the
  // first one's destination entry supplies the actor; with none, the current subtitle's entry
  // does.
  const Host::DialogueEntry* entry =
      !state->npcResponses.empty() ? state->npcResponses.front().destinationEntry : state->subtitle.dialogueEntry;
  return entry ? runtime->masterDatabase().FindActor(entry->actor) : nullptr;
}

// An empty name takes the speaker path, while a name that is given but not found yields null and
// never falls back to the speaker. A misspelt name thus ends in an error instead of moving the
// wrong puppet.
const Host::DialogueActor* DialogueLuaHandler::GetActorOrDefault(const std::string& actorName) {
  if (actorName.empty()) return GetSpeakerActor();
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  return runtime ? runtime->masterDatabase().FindActor(actorName) : nullptr;
}

// The handle is read at each call instead of being captured at registration, so functions
// registered before a stage was set start working once it is.
DialoguePuppetManager* DialogueLuaHandler::PuppetStage(std::string_view command) const {
  DialoguePuppetManager* stage = _puppetManager.Get();
  if (!stage) Host::Log::ErrorFormat("{0} was called without a puppet stage in the scene; nothing is staged.", command);
  return stage;
}

DialoguePropManager* DialogueLuaHandler::PropStage(std::string_view command) const {
  DialoguePropManager* stage = _propManager.Get();
  if (!stage) Host::Log::ErrorFormat("{0} was called without a prop stage in the scene; nothing is shown.", command);
  return stage;
}

// Checks the arguments before the stage, so a call that fails both ways logs just the argument
// error. For example, ActorSlot("Guide") without a slot has an empty slotId and logs "Unknown
// actor or slot Id. ActorSlot(Guide, )".
void DialogueLuaHandler::WithActorAndSlot(
    std::string_view command, const Host::LuaArgs& args,
    const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&, int)>& call) {
  const std::string actorName = Text(Arg(args, 0)), slotId = Text(Arg(args, 1));
  const Host::DialogueActor* actor = GetActorOrDefault(actorName);
  // The slot must be a Lua string. A number is refused even though Text could print it, whereas
  // the actor argument has no such type check.
  const auto slot = Arg(args, 1).IsString() ? SlotFromScriptId(slotId) : std::nullopt;
  if (!actor || !slot) {
    Host::Log::ErrorFormat("Unknown actor or slot Id. {0}({1}, {2})", command, actorName, slotId);
    return;
  }
  if (DialoguePuppetManager* stage = PuppetStage(command)) call(*stage, *actor, static_cast<int>(*slot));
}

// With no argument the speaker is used: Flip() during a line turns the speaking actor's puppet.
// Outside a conversation there is no speaker, and the same call logs "Unknown actor. Flip()".
void DialogueLuaHandler::WithActor(std::string_view command, const Host::LuaArgs& args,
                                   const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&)>& call) {
  const std::string actorName = Text(Arg(args, 0));
  const Host::DialogueActor* actor = GetActorOrDefault(actorName);
  if (!actor) {
    Host::Log::ErrorFormat("Unknown actor. {0}({1})", command, actorName);
    return;
  }
  if (DialoguePuppetManager* stage = PuppetStage(command)) call(*stage, *actor);
}

// The id itself is not checked against any list here; numbers and booleans are passed on as their
// text.
void DialogueLuaHandler::WithActorAndId(
    std::string_view command, const Host::LuaArgs& args,
    const std::function<void(DialoguePuppetManager&, const Host::DialogueActor&, const std::string&)>& call) {
  const std::string actorName = Text(Arg(args, 0));
  const Host::DialogueActor* actor = GetActorOrDefault(actorName);
  if (!actor) {
    Host::Log::ErrorFormat("Unknown actor. {0}({1}, {2})", command, actorName, Text(Arg(args, 1)));
    return;
  }
  // Refuses only a missing or nil id. An empty string passes and reaches the stage. The message
  // says "Emotion" for expressions and poses too.
  if (Arg(args, 1).IsNil()) {
    Host::Log::Error("Emotion cannot be null");
    return;
  }
  if (DialoguePuppetManager* stage = PuppetStage(command)) call(*stage, *actor, Text(Arg(args, 1)));
}

// --- The staging functions. The "ThenFlip" forms report their failures under the plain name.

void DialogueLuaHandler::ActorSlot(const Host::LuaArgs& args) {
  // The slot travels through the helper as an int and is cast back to the same enum value here.
  WithActorAndSlot("ActorSlot", args, [](auto& stage, const auto& actor, int slot) {
    stage.SetActorSlot(actor, static_cast<DialogueSlot>(slot), false);
  });
}

// Differs from ActorSlot only in the last argument, which is true here.
void DialogueLuaHandler::ActorSlotThenFlip(const Host::LuaArgs& args) {
  WithActorAndSlot("ActorSlot", args, [](auto& stage, const auto& actor, int slot) {
    stage.SetActorSlot(actor, static_cast<DialogueSlot>(slot), true);
  });
}

void DialogueLuaHandler::MoveToSlot(const Host::LuaArgs& args) {
  WithActorAndSlot("MoveToSlot", args, [](auto& stage, const auto& actor, int slot) {
    stage.MoveToSlot(actor, static_cast<DialogueSlot>(slot), false);
  });
}

void DialogueLuaHandler::MoveToSlotThenFlip(const Host::LuaArgs& args) {
  WithActorAndSlot("MoveToSlot", args, [](auto& stage, const auto& actor, int slot) {
    stage.SetActorSlot(actor, static_cast<DialogueSlot>(slot), true);
  });
}

void DialogueLuaHandler::RemoveActor(const Host::LuaArgs& args) {
  WithActor("RemoveActor", args, [](auto& stage, const auto& actor) { stage.RemoveActor(actor); });
}

void DialogueLuaHandler::ToFront(const Host::LuaArgs& args) {
  WithActor("ToFront", args, [](auto& stage, const auto& actor) { stage.ToFront(actor); });
}

void DialogueLuaHandler::ToBack(const Host::LuaArgs& args) {
  WithActor("ToBack", args, [](auto& stage, const auto& actor) { stage.ToBack(actor); });
}

void DialogueLuaHandler::FadeIn(const Host::LuaArgs& args) {
  WithActor("FadeIn", args, [](auto& stage, const auto& actor) { stage.FadeIn(actor); });
}

void DialogueLuaHandler::FadeOut(const Host::LuaArgs& args) {
  WithActor("FadeOut", args, [](auto& stage, const auto& actor) { stage.FadeOut(actor); });
}

void DialogueLuaHandler::SetInvisible(const Host::LuaArgs& args) {
  WithActor("SetInvisible", args, [](auto& stage, const auto& actor) { stage.SetInvisible(actor); });
}

void DialogueLuaHandler::SetVisible(const Host::LuaArgs& args) {
  WithActor("SetVisible", args, [](auto& stage, const auto& actor) { stage.SetVisible(actor); });
}

void DialogueLuaHandler::Flip(const Host::LuaArgs& args) {
  WithActor("Flip", args, [](auto& stage, const auto& actor) { stage.Flip(actor); });
}

void DialogueLuaHandler::SetEmotion(const Host::LuaArgs& args) {
  WithActorAndId("SetEmotion", args, [](auto& stage, const auto& actor, const std::string& id) { stage.SetEmotion(actor, id); });
}

void DialogueLuaHandler::SetEmotionImmediate(const Host::LuaArgs& args) {
  WithActorAndId("SetEmotionImmediate", args,
                 [](auto& stage, const auto& actor, const std::string& id) { stage.SetEmotionImmediate(actor, id); });
}

void DialogueLuaHandler::SetExpression(const Host::LuaArgs& args) {
  WithActorAndId("SetExpression", args, [](auto& stage, const auto& actor, const std::string& id) { stage.SetExpression(actor, id); });
}

void DialogueLuaHandler::SetExpressionImmediate(const Host::LuaArgs& args) {
  WithActorAndId("SetExpressionImmediate", args,
                 [](auto& stage, const auto& actor, const std::string& id) { stage.SetExpressionImmediate(actor, id); });
}

void DialogueLuaHandler::SetPose(const Host::LuaArgs& args) {
  WithActorAndId("SetPose", args, [](auto& stage, const auto& actor, const std::string& id) { stage.SetPose(actor, id); });
}

void DialogueLuaHandler::SetPoseImmediate(const Host::LuaArgs& args) {
  WithActorAndId("SetPoseImmediate", args,
                 [](auto& stage, const auto& actor, const std::string& id) { stage.SetPoseImmediate(actor, id); });
}

void DialogueLuaHandler::ExpectPuppets(const Host::LuaArgs& args) {
  // Takes no actor, so it skips the With... helpers. A missing argument arrives as nil, which
  // counts as false in Lua.
  if (DialoguePuppetManager* stage = PuppetStage("ExpectPuppets")) stage->ExpectPuppets(Arg(args, 0).IsTruthy());
}

void DialogueLuaHandler::ShowProp(const Host::LuaArgs& args) {
  // The name goes to the stage unchecked: a missing argument becomes an empty string and logs
  // nothing here.
  if (DialoguePropManager* stage = PropStage("ShowProp")) stage->ShowProp(Text(Arg(args, 0)));
}

void DialogueLuaHandler::HideProp(const Host::LuaArgs&) {
  if (DialoguePropManager* stage = PropStage("HideProp")) stage->HideProp();
}

void DialogueLuaHandler::FadeInProp(const Host::LuaArgs& args) {
  if (DialoguePropManager* stage = PropStage("FadeInProp")) stage->FadeInProp(Text(Arg(args, 0)));
}

void DialogueLuaHandler::FadeOutProp(const Host::LuaArgs&) {
  if (DialoguePropManager* stage = PropStage("FadeOutProp")) stage->FadeOutProp();
}

// The nameplate belongs to the puppet stage, not the prop stage. The direction is checked first,
// so a wrong one is reported even when no stage is present.
void DialogueLuaHandler::SetNameplateDirection(const Host::LuaArgs& args) {
  const std::string name = Text(Arg(args, 0));
  Direction direction = Direction::NONE;
  // The type test comes first, so text made from a number or boolean is never parsed. The starting
  // value NONE is not used on failure, because the method returns before reaching the stage.
  if (!Arg(args, 0).IsString() || !EnumFromText(name, direction)) {
    Host::Log::ErrorFormat("Undefined direction. {0}({1})", "SetNameplateDirection", name);
    return;
  }
  if (DialoguePuppetManager* stage = PuppetStage("SetNameplateDirection")) stage->SetNameplateDirection(direction);
}

void DialogueLuaHandler::SetNoSpeaker(const Host::LuaArgs&) {
  // Any arguments from the script are ignored, as in HideProp and FadeOutProp; the one check left
  // is for the stage.
  if (DialoguePuppetManager* stage = PuppetStage("SetNoSpeaker")) stage->SetNoSpeaker();
}

}  // namespace Velmora::Dialogue
