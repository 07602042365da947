// A sprite in the world: one frame of a sprite collection, tinted, scaled and flipped, drawn by its
// renderer settings (sorting layer and order, enabled).
//
// Flips are the signs of the scale, as the toolkit keeps them: FlipX is scale.x < 0.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/render/Renderer.h"
#include "host/sprites/SpriteCollection.h"

namespace Host {

class Sprite : public Renderer {
 public:
  // Scene data: the collection and frame by name.
  std::string collectionName;
  std::string spriteName;
  Color color = Color::white();
  Vector3 scale = Vector3::one();

  const SpriteCollection* Collection() const { return collection_.get(); }
  std::shared_ptr<const SpriteCollection> CollectionPtr() const { return collection_; }
  int spriteId() const { return spriteId_; }
  // The present frame's name; empty when none is set.
  const std::string& CurrentSpriteName() const { return spriteName; }
  const SpriteFrame* CurrentSprite() const { return collection_ ? collection_->Frame(spriteId_) : nullptr; }

  // Unknown collections or frames log an error and leave the sprite as it was.
  bool SetSprite(std::string_view frameName);
  bool SetSprite(int frameId);
  bool SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view frameName);
  bool SetSprite(std::string_view collection, std::string_view frameName);

  bool FlipX() const { return scale.x < 0; }
  bool FlipY() const { return scale.y < 0; }
  void SetFlipX(bool flip);
  void SetFlipY(bool flip);

  // The frame's size in world units, scale applied (absolute); zero without a frame.
  Vector2 WorldSize() const;

  void Awake() override;

  static void Describe(ComponentSchema<Sprite>& s);

 private:
  std::shared_ptr<const SpriteCollection> collection_;
  int spriteId_ = -1;
};

}  // namespace Host
