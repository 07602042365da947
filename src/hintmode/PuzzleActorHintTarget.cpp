#include "hintmode/PuzzleActorHintTarget.h"

#include "dialogue/PuzzleActor.h"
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
  // The actor's own transform: the marker's anchor point of the actor's art is not authored yet.
  return actor ? actor->transform().position() : Host::Vector3{};
}

}  // namespace Velmora::Puzzle::Hints
