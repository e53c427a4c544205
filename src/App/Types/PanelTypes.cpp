#include "App/ComponentList.h"

void App::AddPanelTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
