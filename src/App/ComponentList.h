#pragma once

#include "Engine/Data/ComponentTypes.h"

namespace App {

// Every component class that content may name, with the order of their creation and start steps.
const Engine::ComponentTypes& AllComponentTypes();

// One for each area, in App/Types.
void AddEngineTypes(Engine::ComponentTypes& types);
void AddUiTypes(Engine::ComponentTypes& types);
void AddToolkitTypes(Engine::ComponentTypes& types);
void AddToolkitWidgetTypes(Engine::ComponentTypes& types);
void AddServiceTypes(Engine::ComponentTypes& types);
void AddAccessibilityTypes(Engine::ComponentTypes& types);
void AddAnimationTypes(Engine::ComponentTypes& types);
void AddBoardTypes(Engine::ComponentTypes& types);
void AddPanelTypes(Engine::ComponentTypes& types);
void AddFrontEndTypes(Engine::ComponentTypes& types);

}  // namespace App
