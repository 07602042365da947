#include "effects/BackButtonManager.h"

#include <algorithm>

#include "effects/EffectsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/input/Device.h"
#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

// Only an object of its own is kept: keeping a child would keep the whole hierarchy above it.
void BackButtonManager::Awake() {
  if (!transform().parent()) gameObject()->world().DontDestroyOnLoad(gameObject());
}

void BackButtonManager::Start() {
  GrandCentralDispatch::RegisterCommand<IRegisterBackHandler, IBackButtonHandler*>(
      {this, &BackButtonManager::RegisterHandler});
  GrandCentralDispatch::RegisterCommand<IDeregisterBackHandler, IBackButtonHandler*>(
      {this, &BackButtonManager::DeregisterHandler});
}

void BackButtonManager::OnDestroy() {
  GrandCentralDispatch::DeregisterCommand<IRegisterBackHandler, IBackButtonHandler*>(
      {this, &BackButtonManager::RegisterHandler});
  GrandCentralDispatch::DeregisterCommand<IDeregisterBackHandler, IBackButtonHandler*>(
      {this, &BackButtonManager::DeregisterHandler});
}

void BackButtonManager::RegisterHandler(IBackButtonHandler* handler) {
  if (!handler) return;
  if (std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) {
    Host::Log::ErrorFormat("Back button handler already registered: {0}", handler->BackHandlerName());
    return;
  }
  _handlers.push_back(handler);
  std::stable_sort(_handlers.begin(), _handlers.end(), [](const IBackButtonHandler* a, const IBackButtonHandler* b) {
    return a->BackHandlerPriority() > b->BackHandlerPriority();
  });
}

void BackButtonManager::DeregisterHandler(IBackButtonHandler* handler) {
  auto it = std::find(_handlers.begin(), _handlers.end(), handler);
  if (it != _handlers.end()) _handlers.erase(it);
}

void BackButtonManager::Update() {
  if (_blockBackHandler && Host::Time::time() - _blockedAt >= BlockBackHandlerDuration) _blockBackHandler = false;
  if (!HasBackKey()) return;
  if (!Host::Input::GetBackKeyUp() || _blockBackHandler) return;
  _blockBackHandler = true;
  _blockedAt = Host::Time::time();
  HandleBackPress();
}

bool BackButtonManager::HasBackKey() {
  // Android's back key, and on the desktop Escape, which the window reports as the back key. The
  // phone platforms without one (iOS) never serve. Our desktop builds report the Desktop platform
  // (Escape was dead in the window while only an unnamed platform on a desktop device counted).
  const auto platform = Host::Device::platform();
  return platform == Host::RuntimePlatform::Android || platform == Host::RuntimePlatform::Desktop ||
         (platform == Host::RuntimePlatform::Other && Host::Device::deviceType() == Host::DeviceType::Desktop);
}

void BackButtonManager::HandleBackPress() {
  if (_handlers.empty()) return;
  IBackButtonHandler* first = _handlers.front();
  first->HandleBackAction();
  // A handler that deregistered itself, or was pushed back by a higher one during its action, is
  // not removed again, and the new first handler is left alone.
  if (!_handlers.empty() && _handlers.front() == first && first->BackHandlerUsage() == BackHandlerUsage::SingleUse)
    _handlers.erase(_handlers.begin());
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::BackButtonManager)
