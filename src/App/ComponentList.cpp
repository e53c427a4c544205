#include "App/ComponentList.h"

namespace App {

const Engine::ComponentTypes& AllComponentTypes() {
    static const Engine::ComponentTypes all = [] {
        Engine::ComponentTypes types;
        AddEngineTypes(types);
        AddUiTypes(types);
        AddToolkitTypes(types);
        AddToolkitWidgetTypes(types);
        AddServiceTypes(types);
        AddAccessibilityTypes(types);
        AddAnimationTypes(types);
        AddBoardTypes(types);
        AddPanelTypes(types);
        AddFrontEndTypes(types);

        types.SetStepOrder({
            // A canvas has its size before anything on it is measured.
            "Canvas",

            // The tables are filled before anything looks a text up.
            "LocalLocalizationLoader",
            "LocalCardDeckLoader",
            "LocalChapterLoader",
            "LocalDialogueLoader",
            "LocalTutorialLoader",
            "LocalUILoader",
            // The audio player exists before anything asks it for a sound.
            "BackgroundMusicPlayer",

            // The key slots hear the board, the camera measures it, and the run loop needs them all.
            "UIMainManager",
            "BoardManager",
            "CameraDragController",
            "RunManager",

            // Each overlay's sequencer gives its view the first row key.
            "DialogueObjController",
            "DialogueTextsController",
            "TutorialObjController",
            "TutorialTextsController",
        });
        return types;
    }();
    return all;
}

}  // namespace App
