/*
 * Starts a colour pulse on a named interface image. Start checks the parameter count, finds the
 * active object, takes its Image component and passes it to HighlightScaleEffect with the colour
 * from ColorNamed. A wrong count or a missing image is logged and ends Start before the effect is
 * reached.
 */
#include "commands/SequencerCommandHighlightImageAlpha.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "commands/ActiveObjectByName.h"
#include "effects/HighlightScaleEffect.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"

Host::Color SequencerCommandHighlightImageAlpha::ColorNamed(std::string_view colorName) {
  std::string name(colorName);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "red") return {1, 0, 0, 1};
  if (name == "green") return {0, 1, 0, 1};
  if (name == "blue") return {0, 0, 1, 1};
  if (name == "yellow") return {1, 0.92156863f, 0.015686275f, 1};
  if (name == "purple" || name == "magenta") return {1, 0, 1, 1};
  if (name == "orange") return {1, 0.5f, 0, 1};
  if (name == "grey" || name == "gray") return {0.5f, 0.5f, 0.5f, 1};
  if (name == "black") return {0, 0, 0, 1};
  // A misspelt name is not reported: "gren" pulses towards white.
  return {1, 1, 1, 1};
}

void SequencerCommandHighlightImageAlpha::Start() {
  Stop();
  // Both texts end without a closing parenthesis, as authored.
  if (ParameterCount() < 3) {
    LogError("Too few parameters. Expected: {0}(string imageName, string colorName, float duration, int numLoops = -1",
             SequencerCommandName());
    return;
  }
  if (ParameterCount() > 4) {
    LogError("Too many parameters. Expected: {0}(string imageName, string colorName, float duration, int numLoops = -1",
             SequencerCommandName());
    return;
  }
  const std::string imageName = GetParameter(0);
  // Text that is not a number becomes a duration of 0 and is passed on without an error.
  const float duration = GetParameterAsFloat(2, 0.0f);
  // Endless when not given; a count that is not an integer is 0.
  const int numLoops = ParameterCount() == 4 ? GetParameterAsInt(3, 0) : -1;
  Host::GameObject* object = Velmora::Commands::FindActiveObjectByName(imageName);
  Host::Image* image = object ? object->GetComponent<Host::Image>() : nullptr;
  // An unknown name and an object without an Image component both end here with the same message.
  if (!image) {
    LogError("Cannot find image named: {0}", imageName);
    return;
  }
  // Scale factor 1: only the colour pulses, the size stays.
  Velmora::HighlightScaleEffect::HighlightUIImage(*image, ColorNamed(GetParameter(1)), 1.0f, duration, numLoops);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightImageAlpha)
