// Loading-screen records, by resource path as a story element names them.
// Seeds: tools/fuzz/seeds/loading_scene_data assets/Story
#include "FuzzSupport.h"
#include "transition/LoadingSceneData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Loading/Fuzz", data, size);
  const auto loading = Velmora::Transition::LoadingSceneData::Load("Loading/Fuzz");
  if (!loading) return 0;
  (void)loading->TransitionType();
  (void)loading->LoadingWaitTimeInSeconds();
  return 0;
}
