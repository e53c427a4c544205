#include "App/ComponentList.h"

void App::AddUiTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
