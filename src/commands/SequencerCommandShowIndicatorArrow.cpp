/*
 * Points the indicator arrow at a named scene object or at a fixed position. The parameter count
 * picks the form: four means an object, five a position. The three trailing parameters are read
 * once for both forms, and then the matching ShowArrow overload is called.
 */
#include "commands/SequencerCommandShowIndicatorArrow.h"

#include "commands/ActiveObjectByName.h"
#include "commands/IndicatorArrowOnBus.h"
#include "framework/DirectionFromText.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "host/math/Vector.h"
#include "hud/IndicatorArrow.h"

using Velmora::Direction;
using Velmora::Commands::FindActiveObjectByName;
using Velmora::Commands::IndicatorArrowOnBus;
using Velmora::UI::ArrowType;
using Velmora::UI::IndicatorArrow;

void SequencerCommandShowIndicatorArrow::Start() {
  Stop();
  // Four and five are the accepted counts, so the code below can treat anything that is not five
  // as the object form.
  if (ParameterCount() < 4) {
    LogError("Too few parameters. Expected (string objectToIndicate, string direction, bool targetIsUI, ArrowType "
             "arrowType) or (float xPos, float yPos, string direction, bool targetIsUI, ArrowType arrowType)");
    return;
  }
  if (ParameterCount() > 5) {
    LogError("More parameters than expected ({0})", GetParameters());
    return;
  }
  // The position form has two more leading parameters; undeclared names take ANY and Red.
  const int first = ParameterCount() == 5 ? 2 : 1;
  // With five parameters first is 2, so direction, UI flag and arrow type come from 2, 3 and 4;
  // with four it is 1 and they come from 1, 2 and 3.
  const auto direction = GetEnumValueFromString<Direction>(GetParameter(first), Direction::ANY);
  const bool targetIsUI = GetParameterAsBool(first + 1, false);
  const auto arrowType = GetEnumValueFromString<ArrowType>(GetParameter(first + 2), ArrowType::Red);
  if (ParameterCount() == 5) {
    // The script gives x and y; z is fixed at 0, and a coordinate that does not convert becomes 0
    // too.
    const Host::Vector3 position(GetParameterAsFloat(0, 0.0f), GetParameterAsFloat(1, 0.0f), 0.0f);
    if (IndicatorArrow* arrow = IndicatorArrowOnBus(*this, "shows nothing"))
      arrow->ShowArrow(position, direction, targetIsUI, arrowType);
    return;
  }
  // An inactive or missing object is quietly nothing: the data point at HUD parts that come and go.
  Host::GameObject* object = FindActiveObjectByName(GetParameter(0));
  if (!object) return;
  if (IndicatorArrow* arrow = IndicatorArrowOnBus(*this, "shows nothing"))
    arrow->ShowArrow(object, direction, targetIsUI, arrowType);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandShowIndicatorArrow)
