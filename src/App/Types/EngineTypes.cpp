#include "App/ComponentList.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/StateMachine.h"

using namespace Engine;

void App::AddEngineTypes(ComponentTypes& types) {
    types.Add<Transform, RectTransform, StateMachine>();
}
