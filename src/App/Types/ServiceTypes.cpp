#include "App/ComponentList.h"

void App::AddServiceTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
