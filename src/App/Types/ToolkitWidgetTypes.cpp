/*
 * Registers the toolkit's widgets and small helpers: texts, scene helpers, images, buttons,
 * layouts, video controls, gestures and particles. A new one needs both its header above and its
 * class in one of these calls before content can name it.
 */
#include "App/ComponentList.h"
#include "OrvikUtils/CanvasBrushes/AudioSourceMuteButton.h"
#include "OrvikUtils/CanvasBrushes/CanvasVideoPlayer.h"
#include "OrvikUtils/CanvasBrushes/ClickSequence.h"
#include "OrvikUtils/CanvasBrushes/CustomToggle.h"
#include "OrvikUtils/CanvasBrushes/Layout/CircularLayoutGroup.h"
#include "OrvikUtils/CanvasBrushes/Layout/FixedSpacer.h"
#include "OrvikUtils/CanvasBrushes/PointerEvents.h"
#include "OrvikUtils/CanvasBrushes/VideoPlayerDirectMuteButton.h"
#include "OrvikUtils/CanvasBrushes/VideoPlayerPlayPauseButton.h"
#include "OrvikUtils/CanvasBrushes/VideoPlayerProgressBar.h"
#include "OrvikUtils/CanvasBrushes/VideoPlayerSliderBar.h"
#include "OrvikUtils/Gestures/PinchGestureDetector.h"
#include "OrvikUtils/Graphik/ColorChanger.h"
#include "OrvikUtils/Imagine/RawImageAspectRatio.h"
#include "OrvikUtils/Imagine/Screenshot.h"
#include "OrvikUtils/Imagine/UriImage/UriImage.h"
#include "OrvikUtils/Particles/ParticleSystemEvents.h"
#include "OrvikUtils/Scenes/DestroyEditorOnly.h"
#include "OrvikUtils/Scenes/DisableBehavioursOnMobile.h"
#include "OrvikUtils/Scenes/DisableOnAwake.h"
#include "OrvikUtils/Scenes/SceneCanvasPositionTransfer.h"
#include "OrvikUtils/Textual/FpsCounter.h"
#include "OrvikUtils/Textual/InputEmptyFilledEvents.h"
#include "OrvikUtils/Textual/VersionText.h"

using namespace Orvik;
using namespace Orvik::CanvasBrushes;

void App::AddToolkitWidgetTypes(Engine::ComponentTypes& types) {
    // Textual, like Scenes and Imagine below, is found through the directive for Orvik, which lets
    // the names start one level down.
    types.Add<Textual::FpsCounter, Textual::InputEmptyFilledEvents, Textual::VersionText>();
    // SceneTransitioner, from the same Scenes namespace, is registered in AddToolkitTypes instead.
    types.Add<Scenes::DestroyEditorOnly, Scenes::DisableBehavioursOnMobile, Scenes::DisableOnAwake,
              Scenes::SceneCanvasPositionTransfer>();
    // UriImage stands twice because the class lies in a scope of the same name.
    types.Add<Imagine::UriImage::UriImage, Imagine::Screenshot, Imagine::RawImageAspectRatio>();
    // The names without a prefix are found through the directive for Orvik::CanvasBrushes.
    types.Add<ClickSequence, CustomToggle, PointerEvents, AudioSourceMuteButton, Layout::FixedSpacer,
              Layout::CircularLayoutGroup>();
    // These are the controls around a video; the engine's own VideoPlayer component is registered
    // in AddEngineTypes.
    types.Add<CanvasVideoPlayer, VideoPlayerDirectMuteButton, VideoPlayerPlayPauseButton, VideoPlayerProgressBar,
              VideoPlayerSliderBar>();
    types.Add<Gestures::PinchGestureDetector, Particles::ParticleSystemEvents, Graphik::ColorChanger>();
}
