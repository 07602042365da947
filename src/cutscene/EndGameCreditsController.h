// The end credits of the final cutscene: ScrollCredits (called from the cutscene's own events)
// scrolls them from where they stand to the bottom over exactly `autoScrollDuration` seconds of game
// time, says so (IEndCreditsScrolled), then one frame later lets the paused cutscene play on from where it stands.
//
// Scene fields: "creditsScrollRect" (ScrollRect), "autoScrollDuration" (seconds, 20).
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/ui/ScrollRect.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

class EndGameCreditsController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<EndGameCreditsController>& s);

  Host::Handle<Host::ScrollRect> creditsScrollRect;
  float autoScrollDuration = 20;

  void ScrollCredits();

 private:
  Host::Routine ScrollRoutine();
};

// Resumes the scene's primary timeline where it stands; reports when no timeline answers.
void ResumeSceneCutscene(const char* who);

}  // namespace Velmora::Cutscene
