/*
 * Reads four to seven parameters into an icon type, a position, an animation and three flags, then
 * gets the SoundEffectIconController through GrandCentralDispatch and has it show the icon. Start
 * does not call Stop on any path, so a refused command stays active just like a successful one.
 */
#include "commands/SequencerCommandDisplaySoundEffectIcon.h"

#include "audio/SoundEffectIconAnimationType.h"
#include "audio/SoundEffectIconController.h"
#include "audio/SoundEffectIconType.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/math/Vector.h"

using Velmora::GrandCentralDispatch;
using Velmora::Audio::SoundEffectIconAnimationType;
using Velmora::Audio::SoundEffectIconController;
using Velmora::Audio::SoundEffectIconType;

void SequencerCommandDisplaySoundEffectIcon::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() < 4) {
    LogError("Too few parameters. Expected: {0}(SoundEffectIconType type, float xPos, float yPos, "
             "SoundEffectIconAnimationType animationType, bool xFlip = false, bool yFlip = false, bool loop = false)",
             SequencerCommandName());
    return;
  }
  if (ParameterCount() > 7) {
    LogError("Too many parameters. Expected: {0}(SoundEffectIconType type, float xPos, float yPos, "
             "SoundEffectIconAnimationType animationType, bool xFlip = false, bool yFlip = false, bool loop = false)",
             SequencerCommandName());
    return;
  }
  // Undeclared names take the defaults, Rustle and Shake.
  const auto type = GetEnumValueFromString<SoundEffectIconType>(GetParameter(0), SoundEffectIconType::Rustle);
  // A coordinate that is not a number becomes 0, and z is fixed at 0.
  const Host::Vector3 position(GetParameterAsFloat(1, 0.0f), GetParameterAsFloat(2, 0.0f), 0.0f);
  const auto animation =
      GetEnumValueFromString<SoundEffectIconAnimationType>(GetParameter(3), SoundEffectIconAnimationType::Shake);
  // The three flags are optional but positional: with four parameters all are false, and loop can
  // be given only after both flips.
  const bool xFlip = GetParameterAsBool(4, false);
  const bool yFlip = GetParameterAsBool(5, false);
  const bool loop = GetParameterAsBool(6, false);
  // Asking whether a handler is registered first lets this command log its own text and skip the
  // request.
  if (!GrandCentralDispatch::IsRequestRegistered<SoundEffectIconController>()) {
    LogError("No sound-effect icon controller in the scene; {0}({1}) shows nothing.", SequencerCommandName(), GetParameters());
    return;
  }
  // A registered handler may still answer null; then nothing is shown and nothing is logged.
  if (SoundEffectIconController* icons = GrandCentralDispatch::Request<SoundEffectIconController>())
    icons->ShowSoundEffectIcon(type, position, animation, xFlip, yFlip, loop);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandDisplaySoundEffectIcon)
