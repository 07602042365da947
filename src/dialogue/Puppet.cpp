/*
 * Draws one actor's portrait by switching graphics on and off and by changing their alpha, tint
 * and sorting number. An emotion id leads to an expression and a pose, whose live graphics become
 * the current lists; these are then shown at once or blended in by a coroutine. Active state and
 * alpha are separate: the active state picks which graphics belong to the present emotion, and
 * alpha carries the fades. Awake has to run first, since it records the authored order that a
 * stopped cross-fade is restored to.
 */
#include "dialogue/Puppet.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::Puppet)

namespace Velmora::Dialogue {

namespace {

// Compares pointers, so a graphic used by two emotions counts as the same one and is left alone
// when switching between them.
bool Contains(const std::vector<Host::Graphic*>& list, const Host::Graphic* sprite) {
  return std::find(list.begin(), list.end(), sprite) != list.end();
}

// Turns handles into raw pointers, leaving out graphics that are gone and keeping the list's
// order. The result is a snapshot and does not notice a graphic destroyed later.
std::vector<Host::Graphic*> Live(const std::vector<Host::Handle<Host::Graphic>>& handles) {
  std::vector<Host::Graphic*> out;
  for (const auto& h : handles)
    if (Host::Graphic* g = h.Get()) out.push_back(g);
  return out;
}

void SetShown(Host::Graphic* sprite, bool shown) { sprite->gameObject()->SetActive(shown); }

void SetAlpha(Host::Graphic* sprite, float alpha) { sprite->color.a = alpha; }

// The graphic's alpha to `to` over the duration, from `from` when given; killed with Tweens::Kill(sprite).
Host::Tweener FadeSprite(Host::Graphic* sprite, float to, float duration, float from = -1) {
  // A negative start means "from the present alpha", which the cross-fade uses; FadeIn passes 0,
  // which does count as a given start.
  if (from >= 0) sprite->color.a = from;
  return Host::Tweens::To<float>([sprite] { return sprite->color.a; }, [sprite](const float& a) { sprite->color.a = a; }, to,
                                 duration)
      .SetTarget(sprite)
      .SetLink(Host::Handle<Host::GameObject>(sprite->gameObject()));
}

}  // namespace

void Puppet::Describe(Host::ComponentSchema<Puppet>& s) {
  s.Field("emotions", &Puppet::emotions)
      .Field("expressions", &Puppet::expressions)
      .Field("poses", &Puppet::poses)
      .Field("expressionSprites", &Puppet::expressionSprites)
      .Field("poseSprites", &Puppet::poseSprites)
      .Field("slotOffsets", &Puppet::slotOffsets);
}

const Emotion* Puppet::GetEmotion(const std::string& id) const {
  for (const Emotion& e : emotions)
    if (e.emotionID == id) return &e;
  return nullptr;
}

const Expression* Puppet::GetExpression(const std::string& id) const {
  for (const Expression& e : expressions)
    if (e.expressionID == id) return &e;
  return nullptr;
}

const Pose* Puppet::GetPose(const std::string& id) const {
  for (const Pose& p : poses)
    if (p.poseID == id) return &p;
  return nullptr;
}

// An unknown graphic gets 0, which is also a real order, so the result does not tell whether the
// graphic belongs to the puppet.
int Puppet::SortingOrder(const Host::Graphic* sprite) const {
  const auto it = sortOrder_.find(sprite);
  return it == sortOrder_.end() ? 0 : it->second;
}

// The face layer comes before the body layer, and Awake numbers the graphics in this order: with
// three faces and two bodies, the faces get 0 to 2 and the bodies 3 and 4.
Puppet::Sprites Puppet::AllSprites() const {
  Sprites all = Live(expressionSprites);
  for (Host::Graphic* g : Live(poseSprites)) all.push_back(g);
  return all;
}

void Puppet::Awake() {
  int order = 0;
  for (Host::Graphic* sprite : AllSprites()) {
    // Both maps start equal. This one keeps the authored number, while sortOrder_ moves with the
    // layer order and the cross-fade.
    _originalSortOrder[sprite] = order;
    sortOrder_[sprite] = order++;
    SetShown(sprite, false);
  }
  const Emotion* start = GetEmotion(DefaultEmotion);
  // Mended: a template without "Neutral-Default" could not wake; it warns and starts in its first emotion.
  if (!start) {
    Host::Log::WarningFormat("Puppet {0} has no emotion {1}; it starts in {2}.", name(), DefaultEmotion,
                             emotions.empty() ? std::string("no emotion") : emotions.front().emotionID);
    if (!emotions.empty()) start = &emotions.front();
  }
  // The id is stored just when both parts were found; otherwise it stays empty and ShowCurrent has
  // nothing to show.
  if (start && TakeEmotion(*start)) currentEmotion = start->emotionID;
  ShowCurrent();
}

// Both parts are looked up before anything is assigned, so a failure leaves the current face and
// body untouched. Setting currentEmotion and showing the graphics is left to the caller.
bool Puppet::TakeEmotion(const Emotion& emotion) {
  const Expression* expression = GetExpression(emotion.expressionID);
  const Pose* pose = GetPose(emotion.poseID);
  if (!expression || !pose) {
    Host::Log::WarningFormat("Puppet {0}: emotion {1} names an expression or pose it does not have.", name(), emotion.emotionID);
    return false;
  }
  currentExpression = expression->expressionID;
  currentPose = pose->poseID;
  currentExpressionSprites = Live(expression->sprites);
  currentPoseSprites = Live(pose->sprites);
  return true;
}

void Puppet::ShowCurrent() {
  for (Host::Graphic* g : currentExpressionSprites) SetShown(g, true);
  for (Host::Graphic* g : currentPoseSprites) SetShown(g, true);
}

// True means the emotion is missing and the caller should stop; after false, GetEmotion can be
// dereferenced for the same id.
bool Puppet::WarnMissing(const std::string& id) const {
  if (GetEmotion(id)) return false;
  Host::Log::WarningFormat("Actor {0} does not have the emotion {1}", actor_.name, id);
  return true;
}

void Puppet::SetVisible() {
  // Alpha is set on inactive graphics too, so an emotion switched to later appears with the alpha
  // of the whole puppet.
  for (Host::Graphic* g : AllSprites()) SetAlpha(g, 1);
  isVisible = true;
}

void Puppet::SetInvisible() {
  for (Host::Graphic* g : AllSprites()) SetAlpha(g, 0);
  isVisible = false;
}

void Puppet::FadeIn() {
  for (Host::Graphic* g : AllSprites()) FadeSprite(g, 1, FadeDurationInSec, 0);
  // The flag changes when the fade starts, not when it ends: IsVisible is already true while the
  // alpha is still 0.
  isVisible = true;
}

void Puppet::FadeOut() {
  for (Host::Graphic* g : AllSprites()) FadeSprite(g, 0, FadeDurationInSec, 1);
  isVisible = false;
}

void Puppet::SetIsSpeaker(bool isSpeaker) {
  const Host::Color tint = isSpeaker ? ActiveColor : InactiveColor;
  // The graphic's own alpha is kept, so a change of speaker during a fade does not disturb it: at
  // alpha 0.4 the tint changes and 0.4 stays.
  for (Host::Graphic* g : AllSprites()) g->color = Host::Color{tint.r, tint.g, tint.b, g->color.a};
}

void Puppet::Flip() {
  flipped = !flipped;
  // A half turn about the vertical axis shows the mirror image. The angles are set outright, so
  // repeated flips do not add up.
  transform().SetLocalEulerAngles(flipped ? Host::Vector3{0, 180, 0} : Host::Vector3{0, 0, 0});
}

void Puppet::SetLayerOrder(int order) {
  // Adds the difference instead of recomputing, which keeps a cross-fade's extra 1. Going from
  // layer 0 to 10, a graphic at 2 + 1 = 3 moves to 13, and the fade's end brings it to 12, its
  // authored 2 on layer 10.
  for (auto& [sprite, sortOrder] : sortOrder_) sortOrder += order - layerOrder;
  layerOrder = order;
}

void Puppet::SetSlot(DialogueSlot slotID) {
  const auto it = std::find_if(slotOffsets.begin(), slotOffsets.end(), [slotID](const SlotOffset& o) { return o.slot == slotID; });
  // Mended: a puppet without an offset for the slot had nothing to stand at; it stands at the slot itself.
  if (it == slotOffsets.end()) {
    Host::Log::WarningFormat("Puppet {0} has no slot offset for {1}; it stands at the slot itself.", name(), ToText(slotID));
    transform().localPosition = {};
  } else {
    transform().localPosition = it->offset;
  }
  transform().localScale = Host::Vector3::one();
}

// Puts the graphics back to their authored order on the current layer and hides them all, so the
// caller must show a face again. The flag stays set after a fade has finished by itself, so this
// also runs then.
void Puppet::StopCrossFade() {
  if (!emotionFadeStarted_) return;
  // The routine is stopped before the orders are restored; if it went on, its last step would take
  // 1 off numbers that no longer carry the raise.
  StopCoroutine(emotionFadeRoutine);
  for (Host::Graphic* g : AllSprites()) {
    sortOrder_[g] = layerOrder + _originalSortOrder[g];
    Host::Tweens::Kill(g);
    SetShown(g, false);
  }
}

void Puppet::SetEmotionImmediate(const std::string& id) {
  if (WarnMissing(id)) return;
  // Mended: a cross-fade still running went on to hide the face shown here; it is stopped first.
  const bool wasFading = IsCrossFading();
  StopCrossFade();
  // Tells the next SetEmotion that there is no earlier cross-fade to undo.
  emotionFadeStarted_ = false;
  const Sprites before = AllSprites();
  if (!TakeEmotion(*GetEmotion(id))) return;
  currentEmotion = id;
  // Hiding comes before showing, so a graphic shared by the old and new emotions ends up shown.
  for (Host::Graphic* g : before) SetShown(g, false);
  ShowCurrent();
  // A stopped cross-fade may have left half-faded graphics: the ones shown now get the puppet's alpha.
  if (!wasFading) return;
  const float alpha = isVisible ? 1.f : 0.f;
  for (Host::Graphic* g : currentExpressionSprites) SetAlpha(g, alpha);
  for (Host::Graphic* g : currentPoseSprites) SetAlpha(g, alpha);
}

void Puppet::SetEmotion(const std::string& id) {
  if (WarnMissing(id)) return;
  // Copied now because TakeEmotion overwrites both lists.
  const Sprites previousExpression = currentExpressionSprites, previousPose = currentPoseSprites;
  const std::string previousExpressionId = currentExpression, previousPoseId = currentPose;
  if (!TakeEmotion(*GetEmotion(id))) return;
  currentEmotion = id;
  Sprites hideExpression, hidePose;
  // Just graphics the new emotion lacks are to be hidden. Going from faces A and B to B and C, A
  // fades out, C fades in and B stays as it is.
  for (Host::Graphic* g : previousExpression)
    if (!Contains(currentExpressionSprites, g)) hideExpression.push_back(g);
  for (Host::Graphic* g : previousPose)
    if (!Contains(currentPoseSprites, g)) hidePose.push_back(g);
  if (emotionFadeStarted_) {
    StopCrossFade();
    // Stopping hid everything, so the emotion being left is put back at full alpha and the new
    // fade starts from a whole face, even when the last one was cut off halfway.
    for (Host::Graphic* g : previousExpression) SetShown(g, true), SetAlpha(g, 1);
    for (Host::Graphic* g : previousPose) SetShown(g, true), SetAlpha(g, 1);
  }
  emotionFadeStarted_ = true;
  emotionFadeRoutine = StartCoroutine(CrossFade(previousExpression, previousPose, hideExpression, hidePose));
}

// The lists are taken by value because the coroutine keeps running after SetEmotion has returned
// and its locals are gone.
Host::Routine Puppet::CrossFade(Sprites previousExpression, Sprites previousPose, Sprites hideExpression, Sprites hidePose) {
  Sprites shown;
  const auto reveal = [&](const Sprites& current, const Sprites& previous) {
    for (Host::Graphic* g : current) {
      SetShown(g, true);
      if (Contains(previous, g)) continue;
      // One step up puts a new graphic above an old one of the same authored order while both are
      // visible. It is noted in the shown list so that the same step can be taken back at the end.
      sortOrder_[g] += 1;
      SetAlpha(g, 0);
      shown.push_back(g);
    }
  };
  reveal(currentExpressionSprites, previousExpression);
  reveal(currentPoseSprites, previousPose);
  for (Host::Graphic* g : shown) FadeSprite(g, 1, EmotionFadeTimeInSec);
  const auto firstHalf = Host::Wait::Seconds(EmotionFadeTimeInSec);
  co_yield firstHalf;
  Sprites hide = hideExpression;
  hide.insert(hide.end(), hidePose.begin(), hidePose.end());
  // The old graphics start to fade once the new ones have had their 0.25 s to become opaque, so
  // the stage does not show through between the two faces. The whole switch takes 0.5 s.
  for (Host::Graphic* g : hide) FadeSprite(g, 0, EmotionFadeTimeInSec);
  const auto secondHalf = Host::Wait::Seconds(EmotionFadeTimeInSec);
  co_yield secondHalf;
  // Faded graphics are also switched off, since a later SetVisible or FadeIn raises the alpha of
  // every graphic and would otherwise bring the old face back.
  for (Host::Graphic* g : hide) SetShown(g, false);
  for (Host::Graphic* g : shown) sortOrder_[g] -= 1;
}

}  // namespace Velmora::Dialogue
