#include "App/ComponentList.h"

void App::AddBoardTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
