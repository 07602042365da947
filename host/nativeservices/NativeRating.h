// The simulated store-review prompt: each request is logged and counted.
#pragma once

namespace Host {

class NativeRating {
 public:
  void ShowReviewPromptNow();
  int promptsShown() const { return promptsShown_; }

 private:
  int promptsShown_ = 0;
};

}  // namespace Host
