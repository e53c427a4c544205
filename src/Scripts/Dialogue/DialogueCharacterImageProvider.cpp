/*
 * Looks up a portrait by a key built from character and emotion, and falls back on the first image
 * in the list.
 */
#include "Scripts/Dialogue/DialogueCharacterImageProvider.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Unicode/Unicode.h"

using namespace Engine;

void DialogueCharacterImageProvider::Describe(Type<DialogueCharacterImageProvider>& type) {
    type.Field("characterImages", &DialogueCharacterImageProvider::characterImages);
}

std::shared_ptr<Sprite> DialogueCharacterImageProvider::GetCharacterImage(std::string_view charNameIT,
                                                                          std::string_view emotionIT) const {
    if (charNameIT != UnknownCharacter) {
        // "Lupo" and "Triste" give "lupo_triste". Only the key is lowered, so a sprite whose name
        // has capitals is never matched.
        const std::string key = Unicode::ToLower(charNameIT) + '_' + Unicode::ToLower(emotionIT);
        for (const auto& sprite : characterImages) {
            if (sprite && sprite->Name() == key) return sprite;
        }
        Log::Info("GetCharacterImage. Non trovata: {}", key);
    }
    // The list must hold at least one entry, since at throws on an empty one. The unknown
    // character comes straight here without a log entry.
    return characterImages.at(0);
}
