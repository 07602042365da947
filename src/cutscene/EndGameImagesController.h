// The captioned slideshow of the final cutscene: each Next (the cutscene's event for the first,
// `button` afterwards) fades the shown slide out over 2 s (none before the first), fades the next
// one in over 2 s, and the call after the last slide lets the paused cutscene play on. The button is
// inactive during every fade, and a Next while a swap runs is ignored.
//
// Scene fields: "image", "gradientOverlay", "continueIcon", "closeIcon" (Image), "text" (Text),
// "button" (UIButton), "endGameImages" (list of {"image": "Collection/Frame", "text"}).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

struct EndGameImage {
  std::string image;  // "Collection/Frame"
  std::string text;
};

void from_json(const nlohmann::json& j, EndGameImage& out);

class EndGameImagesController : public Host::Component {
 public:
  static constexpr float FadeTime = 2.0f;

  static void Describe(Host::ComponentSchema<EndGameImagesController>& s);

  Host::Handle<Host::Image> image;
  Host::Handle<Host::Image> gradientOverlay;
  Host::Handle<Host::Text> text;
  Host::Handle<Host::Image> continueIcon;
  Host::Handle<Host::Image> closeIcon;
  Host::Handle<Host::UIButton> button;
  std::vector<EndGameImage> endGameImages;
  int index = -1;

  bool IsSwapping() const { return swapping_; }
  void Next();

 private:
  Host::Routine SwapSlide();
  Host::Routine Fade(float from, float to);
  void SetAlpha(float alpha);
  void SetActive(Host::Component* part, bool active);

  bool swapping_ = false;
};

}  // namespace Velmora::Cutscene
