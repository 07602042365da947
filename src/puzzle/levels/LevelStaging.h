// What the level scripts ask of the puzzle screen, the dialogue runtime and the scene, in one place.
// Every command goes out only when its handler is heard (a scene without HUD or dialogue stage
// simply skips it); sprites are found under an object and its children. Each helper sends one step
// (or one fixed pair), so a script keeps its level's own order of steps.
#pragma once

#include <string>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/objects/Handle.h"

namespace Host {
class GameObject;
class Sprite;
class Transform;
}  // namespace Host

namespace Velmora::Dialogue {
class PuzzleActor;
enum class DialogueUIType;
}  // namespace Velmora::Dialogue

namespace Velmora::Puzzle::LevelStaging {

template <class T, class... P>
void CommandIfHeard(std::type_identity_t<P>... params) {
  if (GrandCentralDispatch::IsCommandRegistered<T, P...>()) GrandCentralDispatch::Command<T, P...>(params...);
}

void HideShelfAndClues();
// Every piece on the shelf (the player may hide it).
void ShowWholeShelf();
void ShowFirstClue();
// The shelf scrolls to the piece of that name.
void CenterPieceInShelf(const std::string& pieceName);
void SetActiveDialogueUI(Dialogue::DialogueUIType type);
// The speech bubbles, pointing left.
void UseSpeechBubblesToTheLeft();
void EnablePieceTouch(bool enable);
// The actor's single tap on or off.
void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable);
// Starts the conversation with the actor's transform as actor (no conversant, default entry).
void StartConversation(const std::string& title, Dialogue::PuzzleActor* actor);
void StopConversation();
// The actor's body `skeleton` faded in over fadeSeconds (0: at once), then playing `pose`, looped with no
// time limit (a protagonist's entrance).
void ShowActorPose(Dialogue::PuzzleActor* actor, const std::string& skeleton, const std::string& pose, float fadeSeconds = 0);
// Posts a sequencer message for the authored sequences waiting on it.
void PostSequencerMessage(const std::string& message);
// A message naming a state that lasts (an animation has ended): a line that waits for it later goes
// on at once, until EndStateMessage.
void PostStateMessage(const std::string& message);
void EndStateMessage(const std::string& message);

// Every sprite on the object and its children (active or not), in hierarchy order.
std::vector<Host::Sprite*> SpritesUnder(Host::GameObject* root);
void SetAlpha(Host::Sprite& sprite, float alpha);
void SetAlpha(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha);
// Alpha to `alpha` over `seconds` on each sprite, from where it is; running tweens are left alone.
void FadeSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha, float seconds);
// Kills each sprite's tweens, then alpha from 1 to 0 over `seconds`.
void FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float seconds);

}  // namespace Velmora::Puzzle::LevelStaging
