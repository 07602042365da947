/*
 * Steps through a list of slides, running one SwapSlide coroutine for each accepted Next. Next
 * advances index and raises swapping_; SwapSlide works from that index and lowers the flag on both
 * of its ways out. Fade gives the picture, caption and both icons one common alpha, while the
 * gradient overlay is only switched on and off.
 */
#include "cutscene/EndGameImagesController.h"

#include <nlohmann/json.hpp>

#include "cutscene/EndGameCreditsController.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

// A missing key gives an empty string, but a value that is not a string makes the JSON library
// throw.
void from_json(const nlohmann::json& j, EndGameImage& out) {
  out.image = j.value("image", std::string());
  out.text = j.value("text", std::string());
}

void EndGameImagesController::Describe(Host::ComponentSchema<EndGameImagesController>& s) {
  s.Field("image", &EndGameImagesController::image)
      .Field("gradientOverlay", &EndGameImagesController::gradientOverlay)
      .Field("text", &EndGameImagesController::text)
      .Field("continueIcon", &EndGameImagesController::continueIcon)
      .Field("closeIcon", &EndGameImagesController::closeIcon)
      .Field("button", &EndGameImagesController::button)
      .Field("endGameImages", &EndGameImagesController::endGameImages);
  s.Method("Next", &EndGameImagesController::Next);
}

void EndGameImagesController::Next() {
  // Mended: a Next during a swap started a second swap over the first; it is ignored until the
  // slide shows (the button is inactive then, but the cutscene's events can still call).
  if (swapping_) return;
  Host::Log::Info("Next");
  ++index;
  // Index and flag are both set before the coroutine starts, since SwapSlide reads the one and
  // clears the other.
  swapping_ = true;
  StartCoroutine(SwapSlide());
}

void EndGameImagesController::SetActive(Host::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

void EndGameImagesController::SetAlpha(float alpha) {
  for (Host::Graphic* graphic : std::initializer_list<Host::Graphic*>{image.Get(), text.Get(), continueIcon.Get(), closeIcon.Get()})
    if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

Host::Routine EndGameImagesController::Fade(float from, float to) {
  const float start = Host::Time::time();
  while (Host::Time::time() - start < FadeTime) {
    // The factor 0.5 is 1 / FadeTime, so the two must change together: 1 second into Fade(1, 0)
    // the alpha is 0.5.
    SetAlpha(from + (to - from) * ((Host::Time::time() - start) * 0.5f));
    co_yield nullptr;
  }
  SetAlpha(to);
  co_yield nullptr;
}

Host::Routine EndGameImagesController::SwapSlide() {
  SetActive(button.Get(), false);
  if (index <= 0) {
    co_yield nullptr;
  } else {
    Host::Routine fadeOut = Fade(1, 0);
    co_yield fadeOut;
  }
  const int count = static_cast<int>(endGameImages.size());
  // With 3 slides the fourth Next arrives here with index 3. An empty list gets here on the first
  // Next. The button stays inactive on this way out.
  if (index >= count) {
    SetActive(gradientOverlay.Get(), false);
    swapping_ = false;
    ResumeSceneCutscene("EndGameImagesController");
    co_return;
  }
  // This reference is last used before the fade-in yields, so it is not held across frames.
  const EndGameImage& slide = endGameImages[static_cast<std::size_t>(index)];
  if (Host::Image* shown = image.Get()) {
    // Only the first slash splits: "A/B/C" gives collection "A" and sprite "B/C". Without a slash
    // the collection is cleared and the whole string is the sprite.
    const auto slash = slide.image.find('/');
    shown->spriteCollection = slash == std::string::npos ? std::string() : slide.image.substr(0, slash);
    shown->sprite = slash == std::string::npos ? slide.image : slide.image.substr(slash + 1);
  }
  SetActive(gradientOverlay.Get(), true);
  if (Host::Text* caption = text.Get()) caption->text = slide.text;
  // At most one icon shows: of 3 slides, indexes 0 and 1 show the continue icon and index 2 the
  // close icon.
  SetActive(continueIcon.Get(), index + 1 < count);
  SetActive(closeIcon.Get(), index == count - 1);
  Host::Routine fadeIn = Fade(0, 1);
  co_yield fadeIn;
  SetActive(button.Get(), true);
  swapping_ = false;
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::EndGameImagesController)
