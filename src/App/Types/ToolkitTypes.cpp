/*
 * Registers the toolkit's tweeners, the groups that hold them and its scene transitioner.
 */
#include "App/ComponentList.h"
#include "Orvik/TweenGroups/Tweeners/EditorTweenersDelayer.h"
#include "Orvik/TweenGroups/Tweeners/TweenerAlpha.h"
#include "Orvik/TweenGroups/Tweeners/TweenerColor.h"
#include "Orvik/TweenGroups/Tweeners/TweenerFillAmount.h"
#include "Orvik/TweenGroups/Tweeners/TweenerLocalMovement.h"
#include "Orvik/TweenGroups/Tweeners/TweenerMoveFromTo.h"
#include "Orvik/TweenGroups/Tweeners/TweenerNumberText.h"
#include "Orvik/TweenGroups/Tweeners/TweenerRelativeMovement.h"
#include "Orvik/TweenGroups/Tweeners/TweenerRtRelativeMovement.h"
#include "Orvik/TweenGroups/Tweeners/TweenerScale.h"
#include "OrvikUtils/Scenes/SceneTransitioner.h"
#include "OrvikUtils/TweenGroups/SubTweenGroupController.h"
#include "OrvikUtils/TweenGroups/TweenGroupController.h"
#include "OrvikUtils/TweenGroups/TweenGroupsTransition.h"
#include "OrvikUtils/TweenGroups/TweenerTemplate.h"

void App::AddToolkitTypes(Engine::ComponentTypes& types) {
    using namespace Orvik::TweenGroups;
    using namespace Orvik::TweenGroups::Tweeners;
    // The two directives above hold inside this function only, so the short tweener names do not
    // spread to the rest of the file.
    types.Add<TweenerAlpha, TweenerColor, TweenerFillAmount, TweenerScale, TweenerNumberText>();
    types.Add<TweenerRelativeMovement, TweenerLocalMovement, TweenerRtRelativeMovement, TweenerMoveFromTo>();
    // The headers of these lie under OrvikUtils, those of the tweeners under Orvik; the include
    // folder does not tell the namespace, which starts with Orvik for both.
    types.Add<TweenGroupController, SubTweenGroupController, TweenerTemplate, TweenGroupsTransition>();
    // SceneTransitioner is written in full because Orvik::Scenes is not among the namespaces
    // opened above.
    types.Add<EditorTweenersDelayer, Orvik::Scenes::SceneTransitioner>();
}
