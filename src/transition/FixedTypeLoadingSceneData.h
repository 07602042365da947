// Loading data of one fixed transition type with its authored minimum time.
#pragma once

#include <string>

#include "transition/LoadingSceneData.h"

namespace Velmora::Transition {

class FixedTypeLoadingSceneData : public LoadingSceneData {
 public:
  float LoadingWaitTimeInSeconds() const override { return loadingWaitTimeInSeconds; }
  const std::string& TransitionType() const override { return transitionType_; }

  float loadingWaitTimeInSeconds = 0;

 protected:
  explicit FixedTypeLoadingSceneData(std::string transitionType) : transitionType_(std::move(transitionType)) {}

 private:
  std::string transitionType_;
};

}  // namespace Velmora::Transition
