#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Sprite;
}

// Finds the portrait of a character in an emotion. Its object must be named as the class is.
class DialogueCharacterImageProvider : public Engine::Component {
public:
    static constexpr std::string_view UnknownCharacter = "???";

    static void Describe(Engine::Type<DialogueCharacterImageProvider>& type);

    std::shared_ptr<Engine::Sprite> GetCharacterImage(std::string_view charNameIT, std::string_view emotionIT) const;

    // Named <character>_<emotion> in lower-case Italian. The first stands in for whoever has no portrait.
    std::vector<std::shared_ptr<Engine::Sprite>> characterImages;
};
