// A hint target for a puzzle actor: named after the actor's dialogue name, at the world position of
// the actor's hintIndicatorPos object (the actor's own without one; no iso conversion).
#pragma once

#include "hints/IEnvironmentHintTarget.h"
#include "host/objects/Handle.h"

namespace Velmora::Dialogue {
class PuzzleActor;
}

namespace Velmora::Puzzle::Hints {

class PuzzleActorHintTarget : public IEnvironmentHintTarget {
 public:
  void Initialize(Dialogue::PuzzleActor* actor);
  // Null once the actor is gone (or before Initialize).
  Dialogue::PuzzleActor* Actor() const;

  // Empty without an actor.
  std::string Name() const override;
  // The world origin without an actor.
  Host::Vector3 CalculateWorldPos() const override;

 private:
  Host::Handle<Dialogue::PuzzleActor> _actor;
};

}  // namespace Velmora::Puzzle::Hints
