// The steps the chapters' level scripts share: the puzzle HUD and the dialogue presentation around the
// working phase, the hint conversation on a puzzle actor, and sprite fades. Commands go out only while
// someone hears them (a scene without HUD or dialogue engine runs the script all the same).
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"

namespace Host {
class Sprite;
}

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Puzzle::LevelScriptSteps {

// Shelf hidden without its show button, the whole clue interface hidden, the standard dialogue panel.
void HideHudForDialogue();
// Every piece on the shelf (with its show/hide button), the clues from the first with all of them,
// speech bubbles opening on the left.
void ShowHudForWorking();
// The conversation with the actor's transform as actor, no conversant, from its first entry.
void StartConversationOn(const std::string& title, Dialogue::PuzzleActor* actor);
// Ends the dialogue runtime's running conversation, if any.
void StopRunningConversation();
void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable);
// Alpha to `alpha` over `seconds` on each sprite, from where it is; running tweens are left alone.
void FadeSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha, float seconds);
// Kills each sprite's tweens, then alpha from 1 to 0 over `seconds`.
void FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float seconds);
void SetAlpha(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha);
// The dialogue runtime's sequencer hears `message` (a WaitForMessage in the running line).
void PostSequencerMessage(const std::string& message);

}  // namespace Velmora::Puzzle::LevelScriptSteps
