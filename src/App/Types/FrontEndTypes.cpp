#include "App/ComponentList.h"

void App::AddFrontEndTypes([[maybe_unused]] Engine::ComponentTypes& types) {}
