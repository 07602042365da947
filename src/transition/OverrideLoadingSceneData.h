// Loading data that replaces an engine's own when the player comes from a particular scene.
#pragma once

#include <string>

#include "transition/FixedTypeLoadingSceneData.h"

namespace Velmora::Transition {

class OverrideLoadingSceneData : public FixedTypeLoadingSceneData {
 public:
  // True when a scene loaded now has exactly (case-sensitive) the name sceneToLoadFrom.
  bool OverrideRequirementsMet() const;

  std::string sceneToLoadFrom;

 protected:
  using FixedTypeLoadingSceneData::FixedTypeLoadingSceneData;
};

class BraceletLoadingSceneData : public OverrideLoadingSceneData {
 public:
  BraceletLoadingSceneData() : OverrideLoadingSceneData("bracelet") {}
};

class SeamlessTransitionLoadingSceneData : public OverrideLoadingSceneData {
 public:
  SeamlessTransitionLoadingSceneData() : OverrideLoadingSceneData("seamless") {}

  // Equals the transition identifier of the objects meant to move.
  std::string identifier;
};

}  // namespace Velmora::Transition
