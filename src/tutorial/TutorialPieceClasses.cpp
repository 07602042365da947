// Registers the tutorial's two piece classes, which add nothing to the board's.
#include "host/physics/Collider2D.h"
#include "tutorial/TutorialIsoTouchController.h"
#include "tutorial/TutorialPuzzlePiecePolyomino.h"

namespace Velmora::Tutorial {

// Adds no field of its own: DescribePiece supplies the shared piece fields, and the four below are
// inherited members.
void TutorialPuzzlePiecePolyomino::Describe(Host::ComponentSchema<TutorialPuzzlePiecePolyomino>& s) {
  using Self = TutorialPuzzlePiecePolyomino;
  DescribePiece(s);
  // A pointer to an inherited member has the base class as its type, so each cast names Self to
  // match this schema.
  s.Field("displayName", static_cast<std::string Self::*>(&Self::displayName));
  s.Field("selectedHighlightColor", static_cast<Host::Color Self::*>(&Self::selectedHighlightColor));
  s.Field("bgInactiveSortingLayer", static_cast<std::string Self::*>(&Self::bgInactiveSortingLayer));
  s.Field("fgInactiveSortingLayer", static_cast<std::string Self::*>(&Self::fgInactiveSortingLayer));
}

}  // namespace Velmora::Tutorial

// Stands outside the namespaces, hence the full names.
HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialIsoTouchController)
HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialPuzzlePiecePolyomino)
