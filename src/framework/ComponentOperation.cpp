/*
 * Steps the wrapped routine from an outer coroutine, so a pause holds it between steps and Finish
 * runs once MoveNext returns false.
 */
#include "framework/ComponentOperation.h"

namespace Velmora {

bool ComponentOperation::StartOperation() {
  if (!CoroutineEnumerator) return false;
  // An empty handle goes in first, so IsOperationRunning already reads true while StartCoroutine
  // runs.
  Coroutine = Host::RoutineHandle{};
  Coroutine = StartCoroutine(Run(CoroutineEnumerator));
  return true;
}

void ComponentOperation::StopOperation() {
  if (Coroutine) StopCoroutine(*Coroutine);
}

bool ComponentOperation::ResumeOperation(bool reset) {
  if (!paused || !Coroutine) return false;
  if (reset && CoroutineEnumerator) CoroutineEnumerator->Reset();
  paused = false;
  return true;
}

Host::Routine ComponentOperation::Run(std::shared_ptr<Host::IEnumerator> routine) {
  for (;;) {
    if (paused) {
      co_yield nullptr;
      continue;
    }
    if (!routine->MoveNext()) break;
    co_yield routine->Current();
  }
  Finish();
}

}  // namespace Velmora
