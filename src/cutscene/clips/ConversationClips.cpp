#include "cutscene/clips/ConversationClips.h"

#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/CutscenePlayer.h"

namespace Velmora::CutsceneClips {

namespace {

// A transform lives inside its object, so its handle shares the object's ownership.
Host::Handle<Host::Transform> TransformOf(Host::GameObject* object) {
  if (!object) return {};
  return Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(object->shared_from_this(), &object->transform()));
}

}  // namespace

void PauseCutsceneStartConversation::Describe(Host::ComponentSchema<PauseCutsceneStartConversation>& s) {
  DescribeClip(s);
  s.Field("conversation", &PauseCutsceneStartConversation::conversation)
      .Field("conversant", &PauseCutsceneStartConversation::conversant)
      .Field("dialogueEntry", &PauseCutsceneStartConversation::dialogueEntry);
}

void PauseCutsceneStartConversation::OnEnter() {
  Host::CutscenePlayer* root = Player();
  if (!root || !root->IsPlaying()) return;
  auto* dialogue = Host::DialogueManager::Current();
  // Mended: the start below ends a conversation that is still running, and any conversation's end
  // resumes the timeline, so the cutscene played on under this clip's conversation. The running one
  // (and any its end listeners start) ends here, before the pause: the next end the timeline hears
  // is that of the conversation this clip starts.
  for (int i = 0; dialogue && dialogue->IsConversationActive() && i < 8; ++i) dialogue->StopConversation();
  root->Pause();
  // Mended: a title the runtime does not know (or no runtime) used to leave the timeline paused for
  // ever, since no conversation would ever end; it is reported and the timeline goes on.
  if (!dialogue || !dialogue->StartConversation(conversation, TransformOf(Actor()), TransformOf(conversant.Get()), dialogueEntry)) {
    Host::Log::ErrorFormat("Cutscene conversation '{0}' could not start; the cutscene goes on.", conversation);
    root->Resume();
  }
}

void SendSequencerMessageClip::Describe(Host::ComponentSchema<SendSequencerMessageClip>& s) {
  DescribeClip(s);
  s.Field("sequencerMessage", &SendSequencerMessageClip::sequencerMessage);
}

void SendSequencerMessageClip::OnEnter() {
  if (auto* dialogue = Host::DialogueManager::Current()) dialogue->SendSequencerMessage(sequencerMessage);
}

void SetLuaVariableClip::Describe(Host::ComponentSchema<SetLuaVariableClip>& s) {
  DescribeClip(s);
  s.Field("variableName", &SetLuaVariableClip::variableName)
      .Field("type", &SetLuaVariableClip::type)
      .Field("stringVal", &SetLuaVariableClip::stringVal)
      .Field("boolVal", &SetLuaVariableClip::boolVal)
      .Field("floatVal", &SetLuaVariableClip::floatVal);
}

void SetLuaVariableClip::OnEnter() {
  auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue) return;
  switch (type) {
    case LuaVarType::String: dialogue->Lua().SetVariable(variableName, Host::LuaValue(stringVal)); break;
    case LuaVarType::Bool: dialogue->Lua().SetVariable(variableName, Host::LuaValue(boolVal)); break;
    case LuaVarType::Float: dialogue->Lua().SetVariable(variableName, Host::LuaValue(static_cast<double>(floatVal))); break;
    default: break;  // any other value sets nothing
  }
}

}  // namespace Velmora::CutsceneClips

HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::PauseCutsceneStartConversation)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SendSequencerMessageClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::SetLuaVariableClip)
