// The sequencer's playlist controllers, made from a resource template and lent out one per
// playlist of a playing song variation.
#pragma once

#include <string>
#include <vector>

#include "audio/MusicPlaylistController.h"
#include "framework/ParentingComponentPool.h"

namespace Velmora::Audio {

class MusicPlaylistControllerPool : public ParentingComponentPool<MusicPlaylistController> {
 public:
  // Made here rather than by the base constructor, so every controller is made (and named) by
  // this pool's own creation step.
  MusicPlaylistControllerPool(int size, std::string resourcePath);

  // The lent controllers, in lending order.
  std::vector<MusicPlaylistController*> ActiveControllers() const;

 protected:
  void CreateNewPooledObject() override;
};

}  // namespace Velmora::Audio
