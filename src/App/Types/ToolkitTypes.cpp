#include "App/ComponentList.h"

void App::AddToolkitTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
