/*
 * Turns collection and frame names into a shared collection and a frame id, and keeps names and id
 * in step. Each SetSprite overload checks its input before it stores anything, so a refused call
 * has nothing to undo. Awake resolves the names that scene data put in the fields; CurrentSprite
 * and WorldSize read the frame through the id. Flipping touches just the sign of the scale.
 */
#include "host/sprites/Sprite.h"

#include <cmath>

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

bool Sprite::SetSprite(std::string_view frameName) {
  if (!collection_) {
    Log::ErrorFormat("Sprite {0} has no collection to take the frame '{1}' from.", gameObject()->name, frameName);
    return false;
  }
  const int id = collection_->GetSpriteIdByName(frameName);
  if (id < 0) {
    Log::ErrorFormat("Sprite frame '{0}' not found in collection '{1}'.", frameName, collection_->name);
    return false;
  }
  spriteId_ = id;
  spriteName = std::string(frameName);
  return true;
}

bool Sprite::SetSprite(int frameId) {
  if (!collection_ || !collection_->Frame(frameId)) {
    Log::ErrorFormat("Sprite frame {0} not found on {1}.", frameId, gameObject()->name);
    return false;
  }
  spriteId_ = frameId;
  spriteName = collection_->Frame(frameId)->name;
  return true;
}

bool Sprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, std::string_view frameName) {
  if (!collection) {
    Log::ErrorFormat("Sprite {0} was given no collection.", gameObject()->name);
    return false;
  }
  const int id = collection->GetSpriteIdByName(frameName);
  if (id < 0) {
    Log::ErrorFormat("Sprite frame '{0}' not found in collection '{1}'.", frameName, collection->name);
    return false;
  }
  collection_ = std::move(collection);
  // Read through collection_, because the parameter is empty after the move.
  collectionName = collection_->name;
  spriteId_ = id;
  spriteName = std::string(frameName);
  return true;
}

bool Sprite::SetSprite(std::string_view collection, std::string_view frameName) {
  auto loaded = SpriteCollection::Load(collection);
  if (!loaded) return false;
  return SetSprite(std::move(loaded), frameName);
}

void Sprite::SetFlipX(bool flip) {
  // Negating keeps the size. A zero scale stays unflipped, since -0 is not below 0.
  if (FlipX() != flip) scale.x = -scale.x;
}

void Sprite::SetFlipY(bool flip) {
  if (FlipY() != flip) scale.y = -scale.y;
}

Vector2 Sprite::WorldSize() const {
  const SpriteFrame* frame = CurrentSprite();
  if (!frame) return {};
  // A frame implies a collection, so collection_ is set here. A frame 128 pixels wide at 100
  // pixels per unit and scale.x -2 is 2.56 units wide.
  const float ppu = collection_->pixelsPerUnit;
  return {frame->width / ppu * std::fabs(scale.x), frame->height / ppu * std::fabs(scale.y)};
}

void Sprite::Awake() {
  Renderer::Awake();
  // A collection set by code before Awake wins over the names.
  if (!collection_ && !collectionName.empty()) {
    if (auto loaded = SpriteCollection::Load(collectionName)) {
      collection_ = loaded;
      if (!spriteName.empty()) SetSprite(std::string(spriteName));
      else if (!collection_->frames.empty()) SetSprite(0);
    }
  }
}

void Sprite::Describe(ComponentSchema<Sprite>& s) {
  DescribeRenderer(s);
  s.Field("collection", &Sprite::collectionName);
  s.Field("sprite", &Sprite::spriteName);
  s.Field("color", &Sprite::color);
  s.Field("scale", &Sprite::scale);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Sprite)
