/*
 * Registers the components of the board, its cards, its camera and the run played on it.
 */
#include "App/ComponentList.h"
#include "Scripts/Board/BoardClickManager.h"
#include "Scripts/Board/BoardManager.h"
#include "Scripts/Camera/CameraDragController.h"
#include "Scripts/Camera/CameraGlide.h"
#include "Scripts/Camera/CameraMovementController.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/CardEnemyInfoSetter.h"
#include "Scripts/Card/CardIconController.h"
#include "Scripts/ChapterTitleSceneManager.h"
#include "Scripts/ClickCollider.h"
#include "Scripts/DeadLockChecker.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"
#include "Scripts/Runs/ChapterSceneInitializer.h"
#include "Scripts/Runs/ItemsEffectController.h"
#include "Scripts/Runs/RunManager.h"

void App::AddBoardTypes(Engine::ComponentTypes& types) {
    // In the step order of AllComponentTypes, BoardManager follows UIMainManager, which
    // AddPanelTypes registers, because the key slots hear the board.
    types.Add<BoardManager, BoardClickManager, ClickCollider>();
    types.Add<CardController, CardEnemyInfoSetter, CardIconController>();
    types.Add<CameraDragController, CameraGlide, CameraMovementController>();
    // RunManager steps after UIMainManager, BoardManager and CameraDragController, since the run
    // loop needs them all. That order is set by name in AllComponentTypes.
    types.Add<RunManager, ChapterSceneInitializer, ItemsEffectController, OutcomeManager, DeadLockChecker>();
    types.Add<ChapterTitleSceneManager>();
}
