// A story element played as a cutscene.
#pragma once

#include "story/StoryElement.h"

namespace Velmora::Cutscene {

class Cutscene : public Story::StoryElement {};

}  // namespace Velmora::Cutscene
