/*
 * Compares a collected card's id with two items, one restoring PS and the other PF; with any other
 * id nothing happens.
 */
#include "Scripts/Runs/ItemsEffectController.h"

#include "Scripts/UIManager/UIPlayerManager.h"

namespace {

constexpr std::string_view HoneyCake = "card15";
constexpr std::string_view Storybook = "card16";

}  // namespace

void ItemsEffectController::Describe(Engine::Type<ItemsEffectController>& type) {
    type.Field("playerUI", &ItemsEffectController::playerUI);
}

void ItemsEffectController::PlayEffect(const std::string& cardId) {
    if (cardId == HoneyCake) playerUI->RestorePS();
    if (cardId == Storybook) playerUI->RestorePF();
}
