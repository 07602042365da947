/*
 * Lets a hint marker stand over a puzzle actor. The actor is looked up through its handle on each
 * query, so a move or a removal shows at the next call.
 */
#include "hintmode/PuzzleActorHintTarget.h"

#include "dialogue/PuzzleActor.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Velmora::Puzzle::Hints {

void PuzzleActorHintTarget::Initialize(Dialogue::PuzzleActor* actor) { _actor = Host::Handle<Dialogue::PuzzleActor>(actor); }

Dialogue::PuzzleActor* PuzzleActorHintTarget::Actor() const { return _actor.Get(); }

std::string PuzzleActorHintTarget::Name() const {
  const Dialogue::PuzzleActor* actor = _actor.Get();
  return actor ? actor->actorName : std::string{};
}

Host::Vector3 PuzzleActorHintTarget::CalculateWorldPos() const {
  const Dialogue::PuzzleActor* actor = _actor.Get();
  // The zero vector is also a real point, so a caller that must tell a missing actor from one at
  // the origin has to check Actor().
  if (!actor) return {};
  // The marker's anchor object of the actor; the actor itself where none is authored.
  const Host::GameObject* anchor = actor->hintIndicatorPos.Get();
  return anchor ? anchor->transform().position() : actor->transform().position();
}

}  // namespace Velmora::Puzzle::Hints
