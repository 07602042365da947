// A world with a component to run effect routines on.
#pragma once

#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "support/WorldFixture.h"

namespace Testing {

class RoutineHost : public Host::Component {};

class EffectsFixture : public WorldFixture {
 protected:
  Host::GameObject* hostObject = world->CreateObject("Host");
  RoutineHost* host = hostObject->AddComponent<RoutineHost>();

  Host::Sprite* MakeSprite(const char* name = "Sprite") {
    auto* sprite = world->CreateObject(name)->AddComponent<Host::Sprite>();
    sprite->SetSprite("TestPieces", "a");
    return sprite;
  }
};

}  // namespace Testing
