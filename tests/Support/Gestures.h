#pragma once

#include <cstdint>
#include <string>

#include "Engine/Engine.h"

// What a player's hand does, in pixels from the bottom left. Each of these runs the frames in which it happens.

// One frame each.
void PressAt(Vec2 point);
void MovePointerTo(Vec2 point);
void ReleaseAt(Vec2 point);

// A press and a release; whatever is on top there gets them.
void TapAt(Vec2 point);
// At the centre of the object's rectangle.
void Tap(const SceneObject& object);
void Tap(const Ref<Engine::Component>& component);
Vec2 CenterOf(const SceneObject& object);

void Drag(Vec2 from, Vec2 to, int frames = 10);
void TurnWheel(Vec2 point, float notches);
void TypeText(const std::string& text);

// These only queue their event, so that several fingers can act in one frame: step afterwards.
void TouchDown(std::int64_t finger, Vec2 point);
void TouchMove(std::int64_t finger, Vec2 point);
void TouchUp(std::int64_t finger, Vec2 point);
