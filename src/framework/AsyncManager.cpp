/*
 * Gives objects that are not components a place to run coroutines, operations and background
 * tasks. Start publishes the entry points on the bus and OnDestroy withdraws them, so requests
 * work only between the two. Operations come from the factory with this component as their host,
 * while thread requests wrap the routine in a BackgroundTask, with a coroutine here watching it
 * when a callback was given.
 */
#include "framework/AsyncManager.h"

#include "framework/BackgroundTask.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/OperationFactory.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::AsyncManager)

namespace Velmora {

namespace {
using RoutinePtr = std::shared_ptr<Host::IEnumerator>;
using TaskPtr = std::shared_ptr<BackgroundTask>;
}  // namespace

void AsyncManager::Start() {
  GrandCentralDispatch::RegisterRequest<AsyncManager>({this, &AsyncManager::Self});
  GrandCentralDispatch::RegisterRequest<IStartCoroutine, RoutinePtr, Host::RoutineHandle>(
      {this, &AsyncManager::StartRoutineRequest});
  GrandCentralDispatch::RegisterCommand<IStopCoroutine, Host::RoutineHandle>({this, &AsyncManager::StopRoutineCommand});
  GrandCentralDispatch::RegisterRequest<IStartOperation, RoutinePtr, Host::Action, std::shared_ptr<IOperation>>(
      {this, &AsyncManager::StartOperation});
  RegisterThreadRequests();
}

// Mirrors Start key by key; a key added there needs its removal here with the same type arguments.
void AsyncManager::OnDestroy() {
  GrandCentralDispatch::DeregisterRequest<AsyncManager>();
  GrandCentralDispatch::DeregisterRequest<IStartCoroutine, RoutinePtr, Host::RoutineHandle>();
  GrandCentralDispatch::DeregisterCommand<IStopCoroutine, Host::RoutineHandle>();
  GrandCentralDispatch::DeregisterRequest<IStartOperation, RoutinePtr, Host::Action, std::shared_ptr<IOperation>>();
  DeregisterThreadRequests();
  HandleDestroy();
}

void AsyncManager::OnApplicationQuit() { StopAllCoroutines(); }

std::shared_ptr<IOperation> AsyncManager::StartOperation(RoutinePtr routine, Host::Action callback) {
  // The host is passed as a handle to this component, on which the operation is to run.
  auto operation = OperationFactory::GetOperation(std::move(routine), std::move(callback), Host::Handle<Host::Component>(this));
  operation->StartOperation();
  return operation;
}

Host::RoutineHandle AsyncManager::StartRoutineRequest(RoutinePtr routine) { return StartCoroutine(std::move(routine)); }

void AsyncManager::StopRoutineCommand(Host::RoutineHandle handle) { StopCoroutine(handle); }

TaskPtr AsyncManager::StartThread(RoutinePtr routine) {
  auto task = std::make_shared<BackgroundTask>(std::move(routine));
  task->StartAsBackgroundTask(this);
  return task;
}

TaskPtr AsyncManager::StartThreadWithCallback(RoutinePtr routine, Host::Action callback) {
  // The task is made before the coroutine that starts it, so the caller gets the same object that
  // RunThread watches.
  auto task = std::make_shared<BackgroundTask>(std::move(routine));
  StartCoroutine(RunThread(task, std::move(callback)));
  return task;
}

// Both parameters are taken by value, so they live in the coroutine's frame across its yields.
Host::Routine AsyncManager::RunThread(TaskPtr task, Host::Action callback) {
  task->StartAsBackgroundTask(this);
  while (task->State() == TaskState::Running) co_yield nullptr;
  // Any state other than Running ends the wait, so a failed task calls back too, and the callback
  // has to check the task itself if the outcome matters. An empty callback is allowed.
  if (callback) callback();
}

void AsyncManager::RegisterThreadRequests() {
  // Both requests share the key IStartThread; the extra Action in the signature tells them apart.
  GrandCentralDispatch::RegisterRequest<IStartThread, RoutinePtr, TaskPtr>({this, &AsyncManager::StartThread});
  GrandCentralDispatch::RegisterRequest<IStartThread, RoutinePtr, Host::Action, TaskPtr>(
      {this, &AsyncManager::StartThreadWithCallback});
}

void AsyncManager::DeregisterThreadRequests() {
  GrandCentralDispatch::DeregisterRequest<IStartThread, RoutinePtr, TaskPtr>();
  GrandCentralDispatch::DeregisterRequest<IStartThread, RoutinePtr, Host::Action, TaskPtr>();
}

}  // namespace Velmora
