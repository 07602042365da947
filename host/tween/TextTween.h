// A tween that reveals a text character by character (whole UTF-8 characters).
#pragma once

#include <functional>
#include <string>

#include "host/tween/Tween.h"

namespace Host {

class TextTween final : public Tween {
 public:
  TextTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string end,
            float duration);

 protected:
  void CaptureStart() override;
  // Shows the first round-down(progress x length) characters of the end text; progress 0 shows the
  // text it started from, so a rewind restores it.
  void Apply(float progress) override;

 private:
  std::function<std::string()> getter_;
  std::function<void(const std::string&)> setter_;
  std::string start_;
  std::string end_;
  std::size_t characters_ = 0;
};

}  // namespace Host
