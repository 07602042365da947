// The gesture factory: recognizer providers on the bus, handler builders and cleaning.
#include "input/GestureFactory.h"

namespace Velmora::Input {

// Puts one provider per recognizer type on the bus and builds handlers through those providers. A
// static builder such as Touch2D goes to Build, which requests the recognizer by type, and the
// provider makes it on the first request and returns the same one afterwards. Handlers of one
// gesture therefore share a recognizer, whether they are 2D, 3D or composite. The constructor
// registers the providers, so a factory must exist before a builder is called. Dispose takes the
// providers off the bus and cleans the recognizers, which stay allocated until the factory is
// destroyed.
GestureFactory::GestureFactory() { Init(); }

GestureFactory::~GestureFactory() {
  // Skipped after an explicit Dispose. Removal goes by key, so a second round here would also take
  // away the providers of a factory registered in the meantime.
  if (!disposed_) Dispose(false);
  // The recognizers die with the factory; none may stay subscribed to the poller.
  if (touch) touch->DisableTouches();
  // A null pointer means that this recognizer was never requested, so it has nothing to
  // unsubscribe. The pointers are still valid here because members are destroyed after the
  // destructor's body.
  if (multiTap) multiTap->DisableTouches();
  if (singleTap) singleTap->DisableTouches();
  if (longTouch) longTouch->DisableTouches();
  if (swipe) swipe->DisableTouches();
  if (drag) drag->DisableTouches();
  if (multiTouch) multiTouch->DisableTouches();
  if (multiTouchSwipe) multiTouchSwipe->DisableTouches();
}

// The constructor already calls this. The bus key is the pair of GestureFactory and the
// recognizer's pointer type, which is what Build asks for; a new recognizer needs its line here
// and a matching one in Dispose. Registering only binds the providers and creates no recognizer.
void GestureFactory::Init() {
  GrandCentralDispatch::RegisterRequest<GestureFactory, TouchGestureRecognizer*>({this, &GestureFactory::Touch});
  GrandCentralDispatch::RegisterRequest<GestureFactory, MultiTapGestureRecognizer*>({this, &GestureFactory::MultiTap});
  GrandCentralDispatch::RegisterRequest<GestureFactory, SingleTapGestureRecognizer*>(
      {this, &GestureFactory::SingleTap});
  GrandCentralDispatch::RegisterRequest<GestureFactory, LongTouchGestureRecognizer*>(
      {this, &GestureFactory::LongTouch});
  GrandCentralDispatch::RegisterRequest<GestureFactory, SwipeGestureRecognizer*>({this, &GestureFactory::Swipe});
  GrandCentralDispatch::RegisterRequest<GestureFactory, DragGestureRecognizer*>({this, &GestureFactory::Drag});
  GrandCentralDispatch::RegisterRequest<GestureFactory, MultiTouchGestureRecognizer*>(
      {this, &GestureFactory::MultiTouch});
  GrandCentralDispatch::RegisterRequest<GestureFactory, MultiTouchSwipeGestureRecognizer*>(
      {this, &GestureFactory::MultiTouchSwipe});
}

// The factory keeps ownership, so the raw pointer must not be deleted by the caller or used once
// the factory is gone. The providers below follow the same pattern.
TouchGestureRecognizer* GestureFactory::Touch() {
  if (!touch) touch = std::make_unique<TouchGestureRecognizer>();
  return touch.get();
}

MultiTapGestureRecognizer* GestureFactory::MultiTap() {
  if (!multiTap) multiTap = std::make_unique<MultiTapGestureRecognizer>();
  return multiTap.get();
}

SingleTapGestureRecognizer* GestureFactory::SingleTap() {
  if (!singleTap) singleTap = std::make_unique<SingleTapGestureRecognizer>();
  return singleTap.get();
}

LongTouchGestureRecognizer* GestureFactory::LongTouch() {
  if (!longTouch) longTouch = std::make_unique<LongTouchGestureRecognizer>();
  return longTouch.get();
}

SwipeGestureRecognizer* GestureFactory::Swipe() {
  if (!swipe) swipe = std::make_unique<SwipeGestureRecognizer>();
  return swipe.get();
}

DragGestureRecognizer* GestureFactory::Drag() {
  if (!drag) drag = std::make_unique<DragGestureRecognizer>();
  return drag.get();
}

MultiTouchGestureRecognizer* GestureFactory::MultiTouch() {
  if (!multiTouch) multiTouch = std::make_unique<MultiTouchGestureRecognizer>();
  return multiTouch.get();
}

// This is a separate object from the one Swipe returns, so handlers for one-finger and multi-touch
// swipes are registered apart, although both recognizers can be used as a SwipeGestureRecognizer.
MultiTouchSwipeGestureRecognizer* GestureFactory::MultiTouchSwipe() {
  if (!multiTouchSwipe) multiTouchSwipe = std::make_unique<MultiTouchSwipeGestureRecognizer>();
  return multiTouchSwipe.get();
}

// The callback is taken by value and moved on into the new handler. Build passes the recognizer a
// reference and returns the shared pointer to the caller, who should keep it for as long as the
// handler is wanted.
std::shared_ptr<GestureHandler2D<TouchGestureRecognizer>> GestureFactory::Touch2D(
    Callback<TouchGestureRecognizer> handler) {
  return Build<GestureHandler2D, TouchGestureRecognizer>(std::move(handler));
}
// Only the handler class differs from Touch2D. The request names the same recognizer type, so 2D
// and 3D touch handlers end up with the same recognizer.
std::shared_ptr<GestureHandler3D<TouchGestureRecognizer>> GestureFactory::Touch3D(
    Callback<TouchGestureRecognizer> handler) {
  return Build<GestureHandler3D, TouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler2D<MultiTapGestureRecognizer>> GestureFactory::MultiTap2D(
    Callback<MultiTapGestureRecognizer> handler) {
  return Build<GestureHandler2D, MultiTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<MultiTapGestureRecognizer>> GestureFactory::MultiTap3D(
    Callback<MultiTapGestureRecognizer> handler) {
  return Build<GestureHandler3D, MultiTapGestureRecognizer>(std::move(handler));
}
// The composite kinds also register with the shared multi-tap recognizer, next to the plain 2D and
// 3D handlers.
std::shared_ptr<CompositeGestureHandler2D<MultiTapGestureRecognizer>> GestureFactory::CompositeMultiTap2D(
    Callback<MultiTapGestureRecognizer> handler) {
  return Build<CompositeGestureHandler2D, MultiTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler3D<MultiTapGestureRecognizer>> GestureFactory::CompositeMultiTap3D(
    Callback<MultiTapGestureRecognizer> handler) {
  return Build<CompositeGestureHandler3D, MultiTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler2D<SingleTapGestureRecognizer>> GestureFactory::SingleTap2D(
    Callback<SingleTapGestureRecognizer> handler) {
  return Build<GestureHandler2D, SingleTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<SingleTapGestureRecognizer>> GestureFactory::SingleTap3D(
    Callback<SingleTapGestureRecognizer> handler) {
  return Build<GestureHandler3D, SingleTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler2D<SingleTapGestureRecognizer>> GestureFactory::CompositeSingleTap2D(
    Callback<SingleTapGestureRecognizer> handler) {
  return Build<CompositeGestureHandler2D, SingleTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler3D<SingleTapGestureRecognizer>> GestureFactory::CompositeSingleTap3D(
    Callback<SingleTapGestureRecognizer> handler) {
  return Build<CompositeGestureHandler3D, SingleTapGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler2D<LongTouchGestureRecognizer>> GestureFactory::LongTouch2D(
    Callback<LongTouchGestureRecognizer> handler) {
  return Build<GestureHandler2D, LongTouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<LongTouchGestureRecognizer>> GestureFactory::LongTouch3D(
    Callback<LongTouchGestureRecognizer> handler) {
  return Build<GestureHandler3D, LongTouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler2D<LongTouchGestureRecognizer>> GestureFactory::CompositeLongTouch2D(
    Callback<LongTouchGestureRecognizer> handler) {
  return Build<CompositeGestureHandler2D, LongTouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler3D<LongTouchGestureRecognizer>> GestureFactory::CompositeLongTouch3D(
    Callback<LongTouchGestureRecognizer> handler) {
  return Build<CompositeGestureHandler3D, LongTouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler2D<SwipeGestureRecognizer>> GestureFactory::Swipe2D(
    Callback<SwipeGestureRecognizer> handler) {
  return Build<GestureHandler2D, SwipeGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<SwipeGestureRecognizer>> GestureFactory::Swipe3D(
    Callback<SwipeGestureRecognizer> handler) {
  return Build<GestureHandler3D, SwipeGestureRecognizer>(std::move(handler));
}
// DragHandler2D and EventTrigger both build through this method, so their handlers are registered
// with one drag recognizer and share its distance and speed limits.
std::shared_ptr<GestureHandler2D<DragGestureRecognizer>> GestureFactory::Drag2D(
    Callback<DragGestureRecognizer> handler) {
  return Build<GestureHandler2D, DragGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<DragGestureRecognizer>> GestureFactory::Drag3D(
    Callback<DragGestureRecognizer> handler) {
  return Build<GestureHandler3D, DragGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler2D<DragGestureRecognizer>> GestureFactory::CompositeDrag2D(
    Callback<DragGestureRecognizer> handler) {
  return Build<CompositeGestureHandler2D, DragGestureRecognizer>(std::move(handler));
}
std::shared_ptr<CompositeGestureHandler3D<DragGestureRecognizer>> GestureFactory::CompositeDrag3D(
    Callback<DragGestureRecognizer> handler) {
  return Build<CompositeGestureHandler3D, DragGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler2D<MultiTouchGestureRecognizer>> GestureFactory::MultiTouch2D(
    Callback<MultiTouchGestureRecognizer> handler) {
  return Build<GestureHandler2D, MultiTouchGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<MultiTouchGestureRecognizer>> GestureFactory::MultiTouch3D(
    Callback<MultiTouchGestureRecognizer> handler) {
  return Build<GestureHandler3D, MultiTouchGestureRecognizer>(std::move(handler));
}
// The recognizer type given to Build decides the bus key. With SwipeGestureRecognizer here, the
// handler would be registered with the one-finger recognizer instead.
std::shared_ptr<GestureHandler2D<MultiTouchSwipeGestureRecognizer>> GestureFactory::MultiTouchSwipe2D(
    Callback<MultiTouchSwipeGestureRecognizer> handler) {
  return Build<GestureHandler2D, MultiTouchSwipeGestureRecognizer>(std::move(handler));
}
std::shared_ptr<GestureHandler3D<MultiTouchSwipeGestureRecognizer>> GestureFactory::MultiTouchSwipe3D(
    Callback<MultiTouchSwipeGestureRecognizer> handler) {
  return Build<GestureHandler3D, MultiTouchSwipeGestureRecognizer>(std::move(handler));
}

// Recognizers not yet made are skipped rather than created just to be cleaned. Those that exist
// are kept, so pointers handed out earlier stay valid. The cleaning reaches all handlers of the
// shared recognizers, whichever component built them.
void GestureFactory::CleanHandlers() {
  if (touch) touch->Clean();
  if (multiTap) multiTap->Clean();
  if (singleTap) singleTap->Clean();
  if (longTouch) longTouch->Clean();
  if (swipe) swipe->Clean();
  if (drag) drag->Clean();
  if (multiTouch) multiTouch->Clean();
  if (multiTouchSwipe) multiTouchSwipe->Clean();
}

void GestureFactory::Dispose() { Dispose(true); }

// The flag tells the destructor that the providers are already off the bus. The list below must
// mirror the one in Init: a provider left registered would still be bound to this object after its
// destruction.
void GestureFactory::Dispose(bool disposing) {
  disposed_ = true;
  // Requests are removed by key: a factory made later for the same bus loses its providers too.
  GrandCentralDispatch::DeregisterRequest<GestureFactory, TouchGestureRecognizer*>({this, &GestureFactory::Touch});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, MultiTapGestureRecognizer*>(
      {this, &GestureFactory::MultiTap});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, SingleTapGestureRecognizer*>(
      {this, &GestureFactory::SingleTap});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, LongTouchGestureRecognizer*>(
      {this, &GestureFactory::LongTouch});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, SwipeGestureRecognizer*>({this, &GestureFactory::Swipe});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, DragGestureRecognizer*>({this, &GestureFactory::Drag});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, MultiTouchGestureRecognizer*>(
      {this, &GestureFactory::MultiTouch});
  GrandCentralDispatch::DeregisterRequest<GestureFactory, MultiTouchSwipeGestureRecognizer*>(
      {this, &GestureFactory::MultiTouchSwipe});
  // True only from the public Dispose. The destructor passes false and afterwards calls
  // DisableTouches on each recognizer itself.
  if (disposing) CleanHandlers();
}

}  // namespace Velmora::Input
