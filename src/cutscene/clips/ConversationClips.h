// The director clips that talk to the dialogue runtime: start a conversation and wait for its end,
// post a sequencer message, set a Lua variable.
//
// Scene fields (after "startTime" and "duration"):
//   PauseCutsceneStartConversation  "conversation" (title), "conversant" (an object), "dialogueEntry" (-1)
//   SendSequencerMessageClip        "sequencerMessage"
//   SetLuaVariableClip              "variableName", "type" (LuaVarType), "stringVal", "boolVal", "floatVal"
#pragma once

#include <string>

#include "cutscene/clips/LuaVarType.h"
#include "host/objects/Handle.h"
#include "host/objects/GameObject.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

// Play only. Pauses the root timeline and starts the conversation, from its start (entry -1) or
// from the entry of that id; the controller resumes the timeline when a conversation ends. A
// conversation still running when the clip is entered ends before the pause, so only the end of the
// clip's own conversation resumes the timeline.
class PauseCutsceneStartConversation : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<PauseCutsceneStartConversation>& s);

  std::string conversation;
  Host::Handle<Host::GameObject> conversant;
  int dialogueEntry = -1;

  void OnEnter() override;
};

class SendSequencerMessageClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<SendSequencerMessageClip>& s);

  std::string sequencerMessage;

  void OnEnter() override;
};

class SetLuaVariableClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<SetLuaVariableClip>& s);

  std::string variableName;
  LuaVarType type = LuaVarType::String;
  std::string stringVal;
  bool boolVal = false;
  float floatVal = 0;

  void OnEnter() override;
};

}  // namespace Velmora::CutsceneClips
