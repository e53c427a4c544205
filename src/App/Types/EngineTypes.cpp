/*
 * Registers the engine's own components, from transforms and rendering to sound, video and
 * particles.
 */
#include "App/ComponentList.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Rendering/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SceneLight.h"
#include "Engine/Tweens/StateMachine.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Engine;

void App::AddEngineTypes(ComponentTypes& types) {
    // Transform has no include of its own here: its declaration arrives through one of the engine
    // headers above.
    types.Add<Transform, RectTransform, StateMachine>();
    types.Add<Camera, MeshRenderer, SceneLight, BoxCollider>();
    types.Add<AudioSource, VideoPlayer, ParticleSystem>();
}
