/*
 * Registers the localization installers and loaders, the text components, and the helpers for
 * music, scene changes and gestures.
 */
#include "App/ComponentList.h"
#include "Orvik/DI/Localization/LocalLocalizationLoader.h"
#include "Orvik/DI/Localization/LocalizationInstaller.h"
#include "Orvik/DI/Localization/UILocalizedText.h"
#include "Orvik/DI/Localization/new/CardDeckInstaller.h"
#include "Orvik/DI/Localization/new/ChapterInstaller.h"
#include "Orvik/DI/Localization/new/DialogueInstaller.h"
#include "Orvik/DI/Localization/new/LocalCardDeckLoader.h"
#include "Orvik/DI/Localization/new/LocalChapterLoader.h"
#include "Orvik/DI/Localization/new/LocalDialogueLoader.h"
#include "Orvik/DI/Localization/new/LocalTutorialLoader.h"
#include "Orvik/DI/Localization/new/LocalUILoader.h"
#include "Orvik/DI/Localization/new/TutorialInstaller.h"
#include "Orvik/DI/Localization/new/UIInstaller.h"
#include "Orvik/Formatting/FormattedBehaviour.h"
#include "Scripts/TextUiTranslator.h"
#include "Scripts/Utils/BackgroundMusicPlayer.h"
#include "Scripts/Utils/BgMusicSetter.h"
#include "Scripts/Utils/QVT_Drag.h"
#include "Scripts/Utils/QVT_PinchZoomRotate.h"
#include "Scripts/Utils/SceneChanger/SceneFadeChanger.h"
#include "Scripts/Utils/SceneOpener.h"

using namespace Orvik::Localization;

void App::AddServiceTypes(Engine::ComponentTypes& types) {
    types.Add<LocalizationInstaller, CardDeckInstaller, ChapterInstaller, DialogueInstaller, TutorialInstaller,
              UIInstaller>();
    // AllComponentTypes lists these six loaders by their bare class names, without the namespaces,
    // and ahead of all but Canvas, so that the tables are filled before anything looks a text up.
    types.Add<Lumenfold::LocalLocalizationLoader, CardDeck::LocalCardDeckLoader, Lumenfold::LocalChapterLoader,
              Lumenfold::LocalDialogueLoader, Tutorial::LocalTutorialLoader, Lumenfold::LocalUILoader>();
    // The first two are written out in full because the directive above opens Orvik::Localization,
    // and not Orvik::DI::Localization or Orvik::Formatting.
    types.Add<Orvik::DI::Localization::UILocalizedText, Orvik::Formatting::FormattedBehaviour, TextUiTranslator>();
    // BackgroundMusicPlayer steps right after the loaders, so that it exists before anything asks
    // it for a sound.
    types.Add<BackgroundMusicPlayer, BgMusicSetter, SceneOpener, SceneFadeChanger, QVT_Drag, QVT_PinchZoomRotate>();
}
