#include "App/ComponentList.h"
#include "Engine/Core/RectTransform.h"

using namespace Engine;

void App::AddEngineTypes(ComponentTypes& types) {
    types.Add<Transform, RectTransform>();
}
