// The scene singleton that runs frame-stepped routines for plain objects (engines, operations,
// timers, state machines), directly or through its bus keys. It lives for the whole run.
//
// Bus, from its start until it is destroyed:
//   Request<AsyncManager>()                                                     -> this host
//   Request<IStartCoroutine, shared_ptr<IEnumerator>, RoutineHandle>(routine)   -> the started routine
//   Command<IStopCoroutine, RoutineHandle>(handle)
//   Request<IStartOperation, shared_ptr<IEnumerator>, Action, shared_ptr<IOperation>>(routine, callback)
//   Request<IStartThread, shared_ptr<IEnumerator>, shared_ptr<BackgroundTask>>(routine)
//   Request<IStartThread, shared_ptr<IEnumerator>, Action, shared_ptr<BackgroundTask>>(routine, callback)
#pragma once

#include <memory>

#include "framework/IOperation.h"
#include "framework/SceneSingleton.h"
#include "host/routines/IEnumerator.h"
#include "host/routines/Routine.h"

namespace Velmora {

class BackgroundTask;

class AsyncManager : public SceneSingleton<AsyncManager> {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  AsyncManager* Self() { return this; }
  // A pooled operation on this host, started; returned also when the start failed.
  std::shared_ptr<IOperation> StartOperation(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback);

 private:
  Host::RoutineHandle StartRoutineRequest(std::shared_ptr<Host::IEnumerator> routine);
  void StopRoutineCommand(Host::RoutineHandle handle);
  std::shared_ptr<BackgroundTask> StartThread(std::shared_ptr<Host::IEnumerator> routine);
  std::shared_ptr<BackgroundTask> StartThreadWithCallback(std::shared_ptr<Host::IEnumerator> routine,
                                                          Host::Action callback);
  // Waits frame by frame while the task runs, then calls back on the main thread whatever its end.
  Host::Routine RunThread(std::shared_ptr<BackgroundTask> task, Host::Action callback);
  void RegisterThreadRequests();
  void DeregisterThreadRequests();
};

}  // namespace Velmora
