#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {
class Sprite;
}

// A character that a box can show.
struct CharacterPictures {
    static void Describe(Engine::Type<CharacterPictures>& type);

    // In any case.
    std::string name;
    std::shared_ptr<Engine::Sprite> left;
    std::shared_ptr<Engine::Sprite> right;
};

// What the stand-alone dialogue boxes share: a cast of characters, whose titles come from the general translations.
class CharacterBox : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterBox>& type);

    static std::string GetKeyForCharName(std::string_view name);

    Ref<SceneObject> char1_titleObj;
    Ref<SceneObject> char1_imageObj;
    std::vector<CharacterPictures> characters;

protected:
    using Facing = std::shared_ptr<Engine::Sprite> CharacterPictures::*;

    // Somebody outside the cast gets a title, and leaves the picture as it is.
    void ShowCharacter(std::string_view name, Facing facing, SceneObject& title, SceneObject& image) const;
    static void SetKey(SceneObject& localizedText, const std::string& key);
    static void TellRoot(std::string_view message);
};

// A box with one character and a free text.
class SingleCharacterBox : public CharacterBox {
public:
    static void Describe(Engine::Type<SingleCharacterBox>& type);

    void SetText(const std::string& txt);
    void SetLeftCharacter(const std::string& name);

    Ref<SceneObject> textObj;
};
