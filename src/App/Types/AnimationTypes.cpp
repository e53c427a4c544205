/*
 * Registers the components that animate, fade or show and hide parts of the interface, for
 * AllComponentTypes to gather with the other areas.
 */
#include "App/ComponentList.h"
#include "Scripts/Utils/Animations/UITweenerPosition.h"
#include "Scripts/Utils/Animations/UITweenerPositionLoop.h"
#include "Scripts/Utils/Animations/UITweenerRotationLoop.h"
#include "Scripts/Utils/Animations/UITweenerScale.h"
#include "Scripts/Utils/Animations/UITweenerScaleLoop.h"
#include "Scripts/Utils/Animations/UiListActivator.h"
#include "Scripts/Utils/ArrowAnimator.h"
#include "Scripts/Utils/CustomTweens/Animations/ButtonPressing.h"
#include "Scripts/Utils/CustomTweens/Animations/FadeInFromBottom.h"
#include "Scripts/Utils/CustomTweens/Animations/FadeInImage.h"
#include "Scripts/Utils/CustomTweens/Animations/FloatObject.h"
#include "Scripts/Utils/CustomTweens/Animations/MoveObject.h"
#include "Scripts/Utils/CustomTweens/Animations/PulseObject.h"
#include "Scripts/Utils/CustomTweens/Animations/SpinningLoading.h"
#include "Scripts/Utils/CustomTweens/Animations/UIFade.h"
#include "Scripts/Utils/CustomTweens/Animations/VibrateObject.h"
#include "Scripts/Utils/CustomTweens/Animations/VibrateObject2.h"
#include "Scripts/Utils/CustomTweens/ButtonFadeInAnim.h"
#include "Scripts/Utils/CustomTweens/EnterFromSideAnim.h"
#include "Scripts/Utils/CustomTweens/TextFadeInAnim.h"
#include "Scripts/Utils/CustomTweens/TreeSimpleAnim.h"
#include "Scripts/Utils/ImageFader.h"
#include "Scripts/Utils/LabelsVisibilityChanger.h"

void App::AddAnimationTypes(Engine::ComponentTypes& types) {
    // VibrateObject and VibrateObject2 are separate classes with separate headers; content that
    // names one does not get the other.
    types.Add<UIFade, MoveObject, FadeInFromBottom, PulseObject, VibrateObject, VibrateObject2, ButtonPressing>();
    // The looping tweeners are classes of their own beside the plain ones, so a position or a
    // scale can be named in either form, while rotation is registered here only as a loop.
    types.Add<UITweenerPosition, UITweenerPositionLoop, UITweenerRotationLoop, UITweenerScale, UITweenerScaleLoop>();
    types.Add<FloatObject, ArrowAnimator, TreeSimpleAnim, SpinningLoading>();
    types.Add<FadeInImage, ButtonFadeInAnim, TextFadeInAnim, EnterFromSideAnim, ImageFader>();
    // No header above bears the name SequentialActivator; UiListActivator.h is the only one there
    // whose own name is not registered.
    types.Add<SequentialActivator, LabelsVisibilityChanger>();
}
