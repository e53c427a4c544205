/*
 * Registers the panels laid over the game: the main interface, card details, buffs, shop, death,
 * pause and debugging.
 */
#include "App/ComponentList.h"
#include "Scripts/DeathManager.h"
#include "Scripts/UIBuff/BuffMemoryManager.h"
#include "Scripts/UIBuff/UIBuffManager.h"
#include "Scripts/UICard/UICardManager.h"
#include "Scripts/UICard/UICardStatsController.h"
#include "Scripts/UICard/UIOutcomeGraphicController.h"
#include "Scripts/UIManager/DeathPanel.h"
#include "Scripts/UIManager/UIBarController.h"
#include "Scripts/UIManager/UIChapterIndicator.h"
#include "Scripts/UIManager/UIMainManager.h"
#include "Scripts/UIManager/UIPlayerManager.h"
#include "Scripts/UIPauseMenu/UIDebugMenuManager.h"
#include "Scripts/UIPauseMenu/UIPauseMenuManager.h"
#include "Scripts/UIShop/ShopItemMemoryManager.h"
#include "Scripts/UIShop/UIShopManager.h"
#include "Scripts/Utils/DebugController.h"

void App::AddPanelTypes(Engine::ComponentTypes& types) {
    // UIMainManager comes before BoardManager, CameraDragController and RunManager in the step
    // order, so its key slots are there when the board starts.
    types.Add<UIMainManager, UIPlayerManager, UIBarController, UIChapterIndicator>();
    types.Add<UICardManager, UICardStatsController, UIOutcomeGraphicController>();
    // UIBuffCard and UIShopCard have no headers of their own names above; they come in through the
    // others.
    types.Add<BuffMemoryManager, UIBuffManager, UIBuffCard, ShopItemMemoryManager, UIShopManager, UIShopCard>();
    types.Add<DeathManager, DeathPanel, UIPauseMenuManager, UIDebugMenuManager, DebugController>();
}
