/*
 * Registers the accessibility components, so that content can name them.
 */
#include "App/ComponentList.h"
#include "Scripts/Utils/Accessibility/BigFontButtonController.h"
#include "Scripts/Utils/Accessibility/BigFontCanvasController.h"
#include "Scripts/Utils/Accessibility/DyslexicFontTextController.h"
#include "Scripts/Utils/Accessibility/HighContrastController.h"
#include "Scripts/Utils/Accessibility/HighContrastController_old.h"
#include "Scripts/Utils/Accessibility/TextPropertisUpdater.h"
#include "Scripts/Utils/Accessibility/TextToSpeechButtonController.h"

void App::AddAccessibilityTypes(Engine::ComponentTypes& types) {
    types.Add<BigFontButtonController, BigFontCanvasController, TextToSpeechButtonController>();
    // Both high-contrast classes are registered, each under its own name, so content may use
    // either. Dropping one would leave content that names it without its component.
    types.Add<DyslexicFontTextController, TextPropertisUpdater, HighContrastController, HighContrastController_old>();
}
