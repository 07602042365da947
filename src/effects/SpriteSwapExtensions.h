// Exchanges the pictures (collection and frame) of two sprites.
#pragma once

namespace Host {
class Sprite;
}

namespace Velmora {

class SpriteSwapExtensions {
 public:
  static void SwapSprites(Host::Sprite& thisSprite, Host::Sprite& otherSprite);
};

}  // namespace Velmora
