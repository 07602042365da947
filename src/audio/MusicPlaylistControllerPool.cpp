// The sequencer's playlist controllers.
#include "audio/MusicPlaylistControllerPool.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"

namespace Velmora::Audio {

// Fills a pool with controllers instantiated from the template at resourcePath and lists those now
// lent out; the path must be stored before InitPool runs, because the creation step makes nothing
// while it is empty.
MusicPlaylistControllerPool::MusicPlaylistControllerPool(int size, std::string path) {
  resourcePath = std::move(path);
  InitPool(size);
}

std::vector<MusicPlaylistController*> MusicPlaylistControllerPool::ActiveControllers() const {
  std::vector<MusicPlaylistController*> out;
  for (int i = 0; i < ReleasePoolCount(); ++i)
    if (auto c = BorrowReleasedAtIndex(i)) out.push_back(c.Get());
  return out;
}

void MusicPlaylistControllerPool::CreateNewPooledObject() {
  if (resourcePath.empty()) return;
  const int count = Count();
  Host::GameObject* object = Host::InstantiateTemplate(resourcePath);
  auto* controller = object ? object->GetComponent<MusicPlaylistController>() : nullptr;
  if (!controller) {
    Host::Log::ErrorFormat("The playlist controller template '{0}' has no MusicPlaylistController.", resourcePath);
    return;
  }
  // count was taken before this controller joined the pool, so the first one made for an empty
  // pool gets the suffix 0.
  object->name += Host::ToText(count);
  ReturnToPool(Ref(controller));
}

}  // namespace Velmora::Audio
