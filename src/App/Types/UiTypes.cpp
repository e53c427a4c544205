/*
 * Adds the interface components to the table of component types it is handed, in two calls:
 * canvases, images and texts first, then the controls that a user operates.
 */
#include "App/ComponentList.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/RawImage.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"

using namespace Engine;

void App::AddUiTypes(ComponentTypes& types) {
    types.Add<Canvas, CanvasScaler, CanvasGroup, Image, RawImage, MeshText, LegacyText>();
    types.Add<Button, Slider, Toggle, Dropdown, TextInput, ScrollView>();
}
