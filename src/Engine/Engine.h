#pragma once

// What every component needs. The few names that stand in nearly every declaration are made global; headers qualify
// the rest with Engine::, and source files may use the whole namespace.

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Data/Type.h"

using Engine::Color;
using Engine::Event;
using Engine::Ref;
using Engine::Routine;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
