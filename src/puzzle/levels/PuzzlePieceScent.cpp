// A piece's scent marker: where it is, where it faces and what shows it in the piece's orientation.
#include "puzzle/levels/PuzzlePieceScent.h"

#include "board/drawing/PuzzlePiecePolyomino.h"
#include "framework/DirectionFromText.h"
#include "framework/InstancesTracker.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/levels/ScentOrientation.h"

namespace Velmora::Puzzle {

// Works out a scent marker's position, facing and sprite from the PuzzlePiecePolyomino on the same
// object. Nothing is cached, so a moved or turned piece shows in the next call. The piece's
// direction becomes an index from 0 to 3, which picks the scentConfigs entry for offset and sprite
// and is also added to the authored facing. Awake and OnDestroy pair up through registered_.
void PuzzlePieceScent::Describe(Host::ComponentSchema<PuzzlePieceScent>& s) {
  s.Field("isSource", &PuzzlePieceScent::isSource)
      .Field("type", &PuzzlePieceScent::type)
      .Field("locationType", &PuzzlePieceScent::locationType)
      .Field("defaultDirection", &PuzzlePieceScent::defaultDirection)
      .Field("scentConfigs", &PuzzlePieceScent::scentConfigs);
}

void PuzzlePieceScent::Awake() {
  if (isSource) InstancesTracker<IScentSource>::Register(this);
  else InstancesTracker<IScentTag>::Register(this);
  registered_ = true;
}

void PuzzlePieceScent::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  // isSource must still hold the value it had in Awake, since it picks the tracker to leave.
  if (isSource) InstancesTracker<IScentSource>::Deregister(this);
  else InstancesTracker<IScentTag>::Deregister(this);
}

Logic::Iso::PuzzlePiecePolyomino* PuzzlePieceScent::PuzzlePiece() const { return GetComponent<Logic::Iso::PuzzlePiecePolyomino>(); }

Direction PuzzlePieceScent::PieceDirection() const {
  const auto* piece = PuzzlePiece();
  return piece ? piece->currentDirection : Direction::UP;
}

const ScentConfig* PuzzlePieceScent::CurrentConfig() const {
  // Any direction other than UP, RIGHT or DOWN gives index 3, so a short scentConfigs list ends in
  // null here.
  const auto index = static_cast<std::size_t>(GetIntFromDirection(PieceDirection()));
  return index < scentConfigs.size() ? &scentConfigs[index] : nullptr;
}

Host::Vector2 PuzzlePieceScent::Position() const {
  const auto* piece = PuzzlePiece();
  const Host::Vector2 root = piece ? Host::Vector2(static_cast<float>(piece->RootPos().x), static_cast<float>(piece->RootPos().y))
                                   : Host::Vector2(0, 0);
  const ScentConfig* config = CurrentConfig();
  return config ? Host::Vector2(root.x + config->position.x, root.y + config->position.y) : root;
}

Direction PuzzlePieceScent::GetDirection() const {
  // NONE must be caught first, because GetIntFromDirection would turn it into 3, the index of
  // LEFT.
  if (defaultDirection == Direction::NONE) return Direction::NONE;
  // Piece RIGHT (1) with authored LEFT (3) gives 4 % 4 = 0, so UP.
  return GetDirectionFromInt((GetIntFromDirection(PieceDirection()) + GetIntFromDirection(defaultDirection)) % 4);
}

Host::Sprite* PuzzlePieceScent::Sprite() const {
  const ScentConfig* config = CurrentConfig();
  return config ? config->sprite.Get() : nullptr;
}

void PuzzlePieceScent::ResetSprites() {
  for (const auto& config : scentConfigs)
    if (Host::Sprite* sprite = config.sprite.Get()) sprite->color.a = 1;
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::PuzzlePieceScent)
