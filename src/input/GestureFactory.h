// Builds the gesture handlers components register, and owns the eight shared recognizers, which it
// offers on the bus as Request<GestureFactory, Recognizer*>. Recognizers are made on first request
// and live as long as the factory.
#pragma once

#include <memory>

#include "input/CompositeGestureHandler2D.h"
#include "input/CompositeGestureHandler3D.h"
#include "input/DragGestureRecognizer.h"
#include "input/GestureHandler2D.h"
#include "input/GestureHandler3D.h"
#include "input/LongTouchGestureRecognizer.h"
#include "input/MultiTapGestureRecognizer.h"
#include "input/MultiTouchGestureRecognizer.h"
#include "input/MultiTouchSwipeGestureRecognizer.h"
#include "input/SingleTapGestureRecognizer.h"
#include "input/SwipeGestureRecognizer.h"
#include "input/TouchGestureRecognizer.h"

namespace Velmora::Input {

class GestureFactory {
 public:
  template <class T>
  using Callback = typename GestureHandler<T>::Callback;

  // Registers the eight recognizer requests.
  GestureFactory();
  // Deregisters them when Dispose did not.
  ~GestureFactory();
  GestureFactory(const GestureFactory&) = delete;
  GestureFactory& operator=(const GestureFactory&) = delete;

  void Init();

  // The bus providers: each recognizer, made on the first call.
  TouchGestureRecognizer* Touch();
  MultiTapGestureRecognizer* MultiTap();
  SingleTapGestureRecognizer* SingleTap();
  LongTouchGestureRecognizer* LongTouch();
  SwipeGestureRecognizer* Swipe();
  DragGestureRecognizer* Drag();
  MultiTouchGestureRecognizer* MultiTouch();
  MultiTouchSwipeGestureRecognizer* MultiTouchSwipe();

  // Builders: the handler is registered with its recognizer at once, before it has a collider (a
  // handler without collider is never chosen). Without a factory on the bus they throw the bus's
  // missing-request error.
  static std::shared_ptr<GestureHandler2D<TouchGestureRecognizer>> Touch2D(Callback<TouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<TouchGestureRecognizer>> Touch3D(Callback<TouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<MultiTapGestureRecognizer>> MultiTap2D(
      Callback<MultiTapGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<MultiTapGestureRecognizer>> MultiTap3D(
      Callback<MultiTapGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler2D<MultiTapGestureRecognizer>> CompositeMultiTap2D(
      Callback<MultiTapGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler3D<MultiTapGestureRecognizer>> CompositeMultiTap3D(
      Callback<MultiTapGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<SingleTapGestureRecognizer>> SingleTap2D(
      Callback<SingleTapGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<SingleTapGestureRecognizer>> SingleTap3D(
      Callback<SingleTapGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler2D<SingleTapGestureRecognizer>> CompositeSingleTap2D(
      Callback<SingleTapGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler3D<SingleTapGestureRecognizer>> CompositeSingleTap3D(
      Callback<SingleTapGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<LongTouchGestureRecognizer>> LongTouch2D(
      Callback<LongTouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<LongTouchGestureRecognizer>> LongTouch3D(
      Callback<LongTouchGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler2D<LongTouchGestureRecognizer>> CompositeLongTouch2D(
      Callback<LongTouchGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler3D<LongTouchGestureRecognizer>> CompositeLongTouch3D(
      Callback<LongTouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<SwipeGestureRecognizer>> Swipe2D(Callback<SwipeGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<SwipeGestureRecognizer>> Swipe3D(Callback<SwipeGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<DragGestureRecognizer>> Drag2D(Callback<DragGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<DragGestureRecognizer>> Drag3D(Callback<DragGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler2D<DragGestureRecognizer>> CompositeDrag2D(
      Callback<DragGestureRecognizer> handler);
  static std::shared_ptr<CompositeGestureHandler3D<DragGestureRecognizer>> CompositeDrag3D(
      Callback<DragGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<MultiTouchGestureRecognizer>> MultiTouch2D(
      Callback<MultiTouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<MultiTouchGestureRecognizer>> MultiTouch3D(
      Callback<MultiTouchGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler2D<MultiTouchSwipeGestureRecognizer>> MultiTouchSwipe2D(
      Callback<MultiTouchSwipeGestureRecognizer> handler);
  static std::shared_ptr<GestureHandler3D<MultiTouchSwipeGestureRecognizer>> MultiTouchSwipe3D(
      Callback<MultiTouchSwipeGestureRecognizer> handler);

  // Every recognizer made so far drops its handlers, stops listening and returns to READY.
  void CleanHandlers();
  // Deregisters the requests and cleans the handlers.
  void Dispose();

 private:
  void Dispose(bool disposing);

  template <template <class> class Kind, class R>
  static std::shared_ptr<Kind<R>> Build(Callback<R> handler) {
    R* recognizer = GrandCentralDispatch::Request<GestureFactory, R*>();
    auto built = std::make_shared<Kind<R>>(std::move(handler));
    if (recognizer) recognizer->RegisterHandler(*built);
    return built;
  }

  std::unique_ptr<TouchGestureRecognizer> touch;
  std::unique_ptr<MultiTapGestureRecognizer> multiTap;
  std::unique_ptr<SingleTapGestureRecognizer> singleTap;
  std::unique_ptr<LongTouchGestureRecognizer> longTouch;
  std::unique_ptr<SwipeGestureRecognizer> swipe;
  std::unique_ptr<DragGestureRecognizer> drag;
  std::unique_ptr<MultiTouchGestureRecognizer> multiTouch;
  std::unique_ptr<MultiTouchSwipeGestureRecognizer> multiTouchSwipe;
  bool disposed_ = false;
};

}  // namespace Velmora::Input
