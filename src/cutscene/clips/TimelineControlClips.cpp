/*
 * Lets clips move, pause, start and stop timelines, both the one they sit on and secondary ones.
 * Player() gives the clip's own timeline, handles give the secondary ones, and the bus gives the
 * primary one. Starting and stopping a secondary timeline also registers and deregisters it over
 * the bus, so the two clips belong together. Waiting is the one action that outlasts its clip's
 * entry: a coroutine on the async manager watches the secondary timeline and resumes the paused
 * one.
 */
#include "cutscene/clips/TimelineControlClips.h"

#include "cutscene/CutsceneKeys.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::CutsceneClips {

namespace {

using Bus = GrandCentralDispatch;

// Jumps a timeline to a named section; an unknown name is reported and nothing moves.
void JumpToSection(Host::CutscenePlayer* player, const std::string& section) {
  // Covers both a clip without a player and a handle whose timeline is gone; neither is logged.
  if (!player) return;
  if (const Host::TimelineSection* found = player->FindSection(section))
    player->Sample(found->time);
  else
    Host::Log::ErrorFormat("Cutscene {0} has no section '{1}'.", player->name(), section);
}

}  // namespace

void WaitForPointInSecondaryCutscene::Describe(Host::ComponentSchema<WaitForPointInSecondaryCutscene>& s) {
  DescribeClip(s);
  s.Field("secondaryCutscene", &WaitForPointInSecondaryCutscene::secondaryCutscene)
      .Field("point", &WaitForPointInSecondaryCutscene::point);
}

void WaitForPointInSecondaryCutscene::OnEnter() {
  Host::CutscenePlayer* root = Player();
  // A timeline that is not playing is left alone, so the routine never resumes one that this clip
  // did not pause.
  if (!root || !root->IsPlaying()) return;
  // The pause must come before the routine starts. The first check runs at once, so if the point
  // is already reached, Resume() is called inside StartCoroutine(), and a later Pause() would
  // leave the root stuck.
  root->Pause();
  // The routine is static and takes its arguments by value, so it does not depend on this clip
  // staying alive.
  Velmora::SceneSingleton<AsyncManager>::Instance()->StartCoroutine(
      WaitForPoint(Host::Handle<Host::CutscenePlayer>(root), secondaryCutscene, point));
}

// Mended: the routine polled a raw secondary player for ever; it holds handles and ends with a
// warning once the secondary timeline is gone or stopped (the root is then resumed: nothing else would).
Host::Routine WaitForPointInSecondaryCutscene::WaitForPoint(Host::Handle<Host::CutscenePlayer> root,
                                                            Host::Handle<Host::CutscenePlayer> secondary, float point) {
  while (true) {
    Host::CutscenePlayer* waitedOn = secondary.Get();
    // Tested before the playing check, so a secondary timeline standing at 5 s with a point of 4
    // counts as reached, without a warning, even if it no longer plays.
    if (waitedOn && waitedOn->CurrentTime() >= point) break;
    if (!waitedOn || !waitedOn->IsPlaying()) {
      Host::Log::WarningFormat("The secondary cutscene awaited at {0} s is gone or stopped; the cutscene goes on.", point);
      break;
    }
    // Gives up the rest of this frame. The handle is resolved again on the next pass, because the
    // player may be destroyed in between.
    co_yield nullptr;
  }
  // The root can also disappear during the wait, in which case there is nothing to resume.
  if (Host::CutscenePlayer* player = root.Get()) player->Resume();
}

void ConditionalLoopClip::Describe(Host::ComponentSchema<ConditionalLoopClip>& s) {
  DescribeClip(s);
  s.Field("conditional", &ConditionalLoopClip::conditional).Field("loopStartTime", &ConditionalLoopClip::loopStartTime);
  // Exposes the setter by name so that a scene event can end or start the looping at run time.
  s.Method("SetConditional", &ConditionalLoopClip::SetConditional);
}

// The flag is read anew at each entry. With the clip at 12 s and loopStartTime 8, the stretch from
// 8 to 12 repeats until the flag is cleared, and then the timeline runs on.
void ConditionalLoopClip::OnEnter() {
  if (conditional && Player()) Player()->Sample(loopStartTime);
}

void GoToSectionClip::Describe(Host::ComponentSchema<GoToSectionClip>& s) {
  DescribeClip(s);
  s.Field("section", &GoToSectionClip::section);
}

void GoToSectionClip::OnEnter() { JumpToSection(Player(), section); }

void GoToSectionInSecondaryCutsceneClip::Describe(Host::ComponentSchema<GoToSectionInSecondaryCutsceneClip>& s) {
  DescribeClip(s);
  s.Field("cutscene", &GoToSectionInSecondaryCutsceneClip::cutscene).Field("section", &GoToSectionInSecondaryCutsceneClip::section);
}

// The section is looked up in the secondary timeline, not in the one holding this clip.
void GoToSectionInSecondaryCutsceneClip::OnEnter() { JumpToSection(cutscene.Get(), section); }

void StartSecondaryCutsceneClip::Describe(Host::ComponentSchema<StartSecondaryCutsceneClip>& s) {
  DescribeClip(s);
  s.Field("cutscene", &StartSecondaryCutsceneClip::cutscene)
      .Field("timeToStartCutscene", &StartSecondaryCutsceneClip::timeToStartCutscene);
}

void StartSecondaryCutsceneClip::OnEnter() {
  Host::CutscenePlayer* player = cutscene.Get();
  if (!player) return;
  // The clip's own timeline is not paused by this, so both run on unless a waiting clip holds one
  // back.
  player->PlayFrom(timeToStartCutscene);
  Bus::Command<Cutscene::IRegisterSecondaryCutscene, Host::CutscenePlayer*>(player);
}

void StopSecondaryCutsceneClip::Describe(Host::ComponentSchema<StopSecondaryCutsceneClip>& s) {
  DescribeClip(s);
  s.Field("cutscene", &StopSecondaryCutsceneClip::cutscene);
}

void StopSecondaryCutsceneClip::OnEnter() {
  Host::CutscenePlayer* player = cutscene.Get();
  if (!player) return;
  player->Stop();
  // Undoes the registration made when the timeline was started.
  Bus::Command<Cutscene::IDeregisterSecondaryCutscene, Host::CutscenePlayer*>(player);
}

void PauseSecondaryCutsceneClip::Describe(Host::ComponentSchema<PauseSecondaryCutsceneClip>& s) {
  DescribeClip(s);
  s.Field("cutscene", &PauseSecondaryCutsceneClip::cutscene);
}

void PauseSecondaryCutsceneClip::OnEnter() {
  // Nothing is sent over the bus here, so a paused timeline stays registered, unlike a stopped
  // one.
  if (Host::CutscenePlayer* player = cutscene.Get()) player->Pause();
}

void ResumePrimaryCutsceneClip::OnEnter() {
  // The primary timeline comes from the bus and not from Player(), which on a secondary timeline
  // would be the secondary one itself.
  if (!Bus::IsRequestRegistered<Host::CutscenePlayer>()) {
    Host::Log::Warning("No primary cutscene to resume.");
    return;
  }
  if (Host::CutscenePlayer* primary = Bus::Request<Host::CutscenePlayer>()) primary->Resume();
}

void TriggerCutsceneEndedClip::OnEnter() { Bus::Broadcast<Cutscene::ICutsceneEnded>(); }

}  // namespace Velmora::CutsceneClips

HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::WaitForPointInSecondaryCutscene)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::ConditionalLoopClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::GoToSectionClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::GoToSectionInSecondaryCutsceneClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::StartSecondaryCutsceneClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::StopSecondaryCutsceneClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::PauseSecondaryCutsceneClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::ResumePrimaryCutsceneClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::TriggerCutsceneEndedClip)
