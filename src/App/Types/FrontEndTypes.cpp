/*
 * Registers the components of the screens around the board: dialogue, tutorial, start, splash,
 * main menu and settings, with some helpers for the application as a whole.
 */
#include "App/ComponentList.h"
#include "Scripts/Dialogue/CharacterFloater.h"
#include "Scripts/Dialogue/DialogueCharacterImageProvider.h"
#include "Scripts/Dialogue/DialogueObjController.h"
#include "Scripts/Dialogue/DialogueSceneManager.h"
#include "Scripts/Dialogue/DialogueSceneOpener.h"
#include "Scripts/Dialogue/DialogueTextsController.h"
#include "Scripts/Dialogue/Old/DialogueSceneManagerOLD.h"
#include "Scripts/Dialogue/Old/GenericDialogueSetter.h"
#include "Scripts/Dialogue/Old/PreGameDialogueSetter.h"
#include "Scripts/Dialogue/Old/TwoCharactersDialogueController.h"
#include "Scripts/MainMenu/MainMenuSceneManager.h"
#include "Scripts/MainMenu/SettingsManager.h"
#include "Scripts/MainMenu/TripleButtonSequence.h"
#include "Scripts/Shell/CanvasScalerAdapter.h"
#include "Scripts/Shell/DateTimeFormatter.h"
#include "Scripts/Shell/EndExperimentFeedbackController.h"
#include "Scripts/Shell/HomeIndicatorManager.h"
#include "Scripts/Shell/PermissionAsker.h"
#include "Scripts/Shell/SplashScreenManager.h"
#include "Scripts/Shell/unlockFps.h"
#include "Scripts/Tutorial/TutorialObjController.h"
#include "Scripts/Tutorial/TutorialSceneManager.h"
#include "Scripts/Tutorial/TutorialSceneOpener.h"
#include "Scripts/Tutorial/TutorialTextsController.h"
#include "StartSceneManager.h"

void App::AddFrontEndTypes(Engine::ComponentTypes& types) {
    // DialogueObjController has to step before DialogueTextsController, because the sequencer
    // gives the view its first row key. The step order in AllComponentTypes sees to that by class
    // name, so renaming either class means changing the list too.
    types.Add<DialogueSceneOpener, DialogueSceneManager, DialogueObjController, DialogueTextsController,
              DialogueCharacterImageProvider, CharacterFloater>();
    // The tutorial has the same pair, with TutorialObjController ahead of TutorialTextsController
    // in the step order.
    types.Add<TutorialSceneOpener, TutorialSceneManager, TutorialObjController, TutorialTextsController>();
    // These four come from the Dialogue/Old folder and are registered beside the classes above;
    // content can name them only as long as they stay here.
    types.Add<DialogueSceneManagerOLD, GenericDialogueSetter, PreGameDialogueSetter, TwoCharactersDialogueController>();
    types.Add<StartSceneManager, SplashScreenManager, MainMenuSceneManager, SettingsManager, TripleButtonSequence>();
    types.Add<PermissionAsker, unlockFps, CanvasScalerAdapter, DateTimeFormatter, EndExperimentFeedbackController,
              HomeIndicatorManager>();
}
