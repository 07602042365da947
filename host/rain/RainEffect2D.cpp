// The 2D rain stand-in: streaks and looping sounds.
#include "host/rain/RainEffect2D.h"

#include <algorithm>
#include <cmath>

#include "host/audio/SoundGroups.h"
#include "host/camera/Camera.h"
#include "host/core/Random.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"

HOST_REGISTER_COMPONENT(Host::RainEffect2D)

namespace Host {

namespace {
// A triangle of loudness round `peak`, `width` wide on each side.
float Around(float intensity, float peak, float width) { return Mathf::Clamp01(1 - std::fabs(intensity - peak) / width); }
}  // namespace

void RainEffect2D::Describe(ComponentSchema<RainEffect2D>& s) { DescribeRain(s); }

float RainEffect2D::LoudnessOf(RainSound sound, float intensity, bool wind) {
  intensity = Mathf::Clamp01(intensity);
  switch (sound) {
    case RainSound::LightRain: return intensity <= 0 ? 0 : Around(intensity, 0.25f, 0.25f);
    case RainSound::MediumRain: return Around(intensity, 0.5f, 0.25f);
    case RainSound::HeavyRain: return intensity >= 0.75f ? 1 : Around(intensity, 0.75f, 0.25f);
    case RainSound::Wind: return wind ? intensity : 0;
  }
  return 0;
}

int RainEffect2D::VisibleStreaks() const {
  return static_cast<int>(std::lround(Mathf::Clamp01(rainIntensity) * static_cast<float>(std::max(0, maxStreaks))));
}

void RainEffect2D::SetMasterVolume(RainSound sound, float volume) {
  masterVolumes[static_cast<int>(sound)] = Mathf::Clamp01(volume);
  if (started_) ApplyVolumes();
}

void RainEffect2D::Start() {
  if (started_) return;
  started_ = true;
  GameObject* object = gameObject()->world().CreateObject("Rain Streaks");
  object->transform().SetParent(&transform(), false);
  auto* line = object->AddComponent<VectorLine>();
  line->lineType = LineType::Discrete;
  line->lineWidth = streakWidth;
  line->color = streakColor;
  line->SetSortingLayer(sortingLayer);
  line->sortingOrder = sortingOrder;
  line->Draw3D();
  line_ = Handle<VectorLine>(line);
  GrowDrops(static_cast<std::size_t>(std::max(0, maxStreaks)));
  for (int i = 0; i < 4; ++i)
    if (!soundGroups[i].empty()) loops_[i] = SoundGroups::Play(soundGroups[i], 0, true);
  StepRain(0);
}

void RainEffect2D::Update() { StepRain(Time::deltaTime()); }

void RainEffect2D::OnDestroy() {
  for (auto& loop : loops_)
    if (PlayingSound* sound = loop.Get()) sound->Stop();
}

void RainEffect2D::StepRain(float dt) {
  ApplyVolumes();
  VectorLine* line = line_.Get();
  if (!line) return;
  // The streaks cover the whole screen as the main camera shows it (more than the view it frames
  // when that is only part of the screen); drops keep their place as a fraction of it.
  const Camera* camera = Camera::main();
  float halfHeight = camera ? camera->orthographicSize : 5.0f;
  float halfWidth = halfHeight * (camera ? camera->aspect() : 16.0f / 9.0f);
  Vector3 centre = camera ? camera->transform().position() : Vector3{};
  if (camera && camera->pixelWidth() > 0 && camera->pixelHeight() > 0) {
    const Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
    const Vector3 high = camera->ScreenToWorldPoint({static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()), 0});
    halfWidth = std::fabs(high.x - low.x) / 2;
    halfHeight = std::fabs(high.y - low.y) / 2;
    centre = {(low.x + high.x) / 2, (low.y + high.y) / 2, centre.z};
  }
  const float slant = wind ? windSlant : 0.0f;
  const int visible = VisibleStreaks();
  // Mended: the drops were sized once at Start while every step walks the current maxStreaks, so a
  // later rise read past the end. New drops join where a fresh start would put them.
  GrowDrops(static_cast<std::size_t>(visible));
  line->points3.resize(static_cast<std::size_t>(visible) * 2);
  const float height = 2 * halfHeight + streakLength;
  for (int i = 0; i < visible; ++i) {
    Drop& drop = drops_[static_cast<std::size_t>(i)];
    drop.offset.y += dt * fallSpeed * drop.speed / height;
    if (drop.offset.y > 1) {
      drop.offset.y -= 1;
      drop.offset.x = Random::Range(0.0f, 1.0f);
    }
    const float x = centre.x - halfWidth + drop.offset.x * 2 * halfWidth;
    const float y = centre.y + halfHeight - drop.offset.y * height;
    line->points3[static_cast<std::size_t>(2 * i)] = {x, y, 0};
    line->points3[static_cast<std::size_t>(2 * i + 1)] = {x - slant * streakLength, y - streakLength, 0};
  }
}

void RainEffect2D::GrowDrops(std::size_t count) {
  if (drops_.size() >= count) return;
  const std::size_t from = drops_.size();
  drops_.resize(count);
  for (std::size_t i = from; i < count; ++i) {
    drops_[i].offset = {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    drops_[i].speed = Random::Range(0.8f, 1.2f);
  }
}

void RainEffect2D::ApplyVolumes() {
  for (int i = 0; i < 4; ++i)
    if (PlayingSound* sound = loops_[i].Get()) sound->SetVolume(HeardVolumeOf(static_cast<RainSound>(i)));
}

}  // namespace Host
