/*
 * Fills dialogue boxes made of a title, a picture and a text. ShowCharacter turns a name into a
 * translation key for the title and searches the cast for the picture; a pointer to member picks
 * the left or right sprite, so one method serves both sides of a box. SingleCharacterBox uses it
 * for its one character and writes its text directly, without a key.
 */
#include "Scripts/Dialogue/Old/CharacterBox.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/DI/Localization/UILocalizedText.h"

using namespace Engine;
using Orvik::DI::Localization::UILocalizedText;

void CharacterPictures::Describe(Type<CharacterPictures>& type) {
    type.Field("name", &CharacterPictures::name)
        .Field("left", &CharacterPictures::left)
        .Field("right", &CharacterPictures::right);
}

void CharacterBox::Describe(Type<CharacterBox>& type) {
    type.Field("char1_titleObj", &CharacterBox::char1_titleObj)
        .Field("char1_imageObj", &CharacterBox::char1_imageObj)
        .Field("characters", &CharacterBox::characters);
}

std::string CharacterBox::GetKeyForCharName(std::string_view name) {
    // "Red" becomes "dialogue.red", so the spelling of the case does not matter to the
    // translations.
    return "dialogue." + Unicode::ToLower(name);
}

void CharacterBox::ShowCharacter(std::string_view name, Facing facing, SceneObject& title, SceneObject& image) const {
    SetKey(title, GetKeyForCharName(name));
    for (const CharacterPictures& character : characters) {
        // The loop goes on after a match, so of two entries with the same name the last one sets
        // the picture.
        if (Unicode::EqualsIgnoringCase(character.name, name)) image.Get<Image>()->sprite = character.*facing;
    }
}

void CharacterBox::SetKey(SceneObject& localizedText, const std::string& key) {
    localizedText.Get<UILocalizedText>()->SetKey(key);
}

void CharacterBox::TellRoot(std::string_view message) {
    if (const auto root = SceneObject::Find("Root")) root->Send(message);
}

void SingleCharacterBox::Describe(Type<SingleCharacterBox>& type) {
    type.Extends<CharacterBox>()
        .Field("textObj", &SingleCharacterBox::textObj)
        .Method("SetText", &SingleCharacterBox::SetText)
        .Method("SetLeftCharacter", &SingleCharacterBox::SetLeftCharacter);
}

void SingleCharacterBox::SetText(const std::string& txt) {
    // The localized component sits on the same object and is switched off first, so that a
    // translation does not compete with the free text.
    textObj->Get<UILocalizedText>()->SetEnabled(false);
    textObj->Get<LegacyText>()->text = txt;
}

void SingleCharacterBox::SetLeftCharacter(const std::string& name) {
    ShowCharacter(name, &CharacterPictures::left, *char1_titleObj, *char1_imageObj);
}
