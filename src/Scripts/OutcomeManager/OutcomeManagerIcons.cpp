/*
 * Places marker icons on cards and keeps them moving. MarkCard and MarkAsBuffed create an icon
 * under the card and enter it in floatingIcons, from where OnFrame bobs it. A buff icon also fades
 * in through a routine of its own. Removal works on the card's children alone, and OnFrame then
 * clears the entries left behind.
 */
#include <cmath>

#include "Engine/Scenes/Template.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Scripts/Card/CardController.h"
#include "Scripts/Card/MarkerIcons.h"
#include "Scripts/OutcomeManager/OutcomeManager.h"

using namespace Engine;

namespace {

// A card's root lies upside down, so its local -y is up.
constexpr Vec3 IconPosition{0, -1.5f, 0};
constexpr Vec3 HalfTurn{0, 0, 180};

constexpr float MaxTimeOffset = 2;
constexpr float BuffAmplitudeFactor = 0.75f;
constexpr float BuffFrequencyFactor = 1.2f;
constexpr float IconFadeSeconds = 0.5f;

Ref<SceneObject> PlaceIcon(const Template& look, const CardController& card) {
    auto icon = look.Instantiate(&card.Object());
    // The position has to be set before AddFloatingIcon, which records it as the resting place of
    // the bobbing.
    icon->GetTransform().SetLocalPosition(IconPosition);
    icon->GetTransform().SetLocalEuler(HalfTurn);
    return icon;
}

void Bob(const OutcomeManager::FloatingIconData& floating) {
    Transform& transform = floating.icon->GetTransform();
    // The absolute value keeps the swing between 0 and 1, so the icon only rises from its resting
    // place: with amplitude 0.2 its local y runs from -1.5 to -1.7. At frequency 1 it comes back
    // down every pi seconds.
    const auto swing = static_cast<float>(std::abs(std::sin((Time::Now() + floating.timeOffset) * floating.frequency)));
    transform.SetLocalPosition(floating.startPosition - Vec3(0, floating.amplitude * swing, 0));
    if (const Transform* parent = transform.Parent()) {
        // For a parent turned by 180 degrees about z the product is no rotation at all, so the
        // icon stands upright on an upside-down card.
        transform.SetRotation(FromEuler(HalfTurn) * glm::inverse(parent->Rotation()));
    }
    // Under a card this never builds up into a spin, which keeps the icon readable.
    if (floating.enableRotation) {
        transform.SetLocalRotation(transform.LocalRotation() *
                                   FromEuler({0, 0, floating.rotationSpeed * Time::Delta()}));
    }
}

}  // namespace

OutcomeManager::FloatingIconData::FloatingIconData(const Ref<SceneObject>& icon, bool enableRotation,
                                                   float rotationSpeed, float amplitude, float frequency)
    : icon(icon),
      startPosition(icon->GetTransform().LocalPosition()),
      timeOffset(Random::Range(0.f, MaxTimeOffset)),
      enableRotation(enableRotation),
      rotationSpeed(rotationSpeed),
      amplitude(amplitude),
      frequency(frequency) {}

void OutcomeManager::OnFrame() {
    // Bob dereferences the icon, so entries whose icon is gone have to leave the list first.
    std::erase_if(floatingIcons, [](const FloatingIconData& floating) { return !floating.icon; });
    for (const FloatingIconData& floating : floatingIcons) Bob(floating);
}

void OutcomeManager::MarkCard(const CardController& card, const Template& icon) {
    AddFloatingIcon(PlaceIcon(icon, card), false, 0, 0, 0);
}

void OutcomeManager::MarkAsBuffed(const CardController& card) {
    const auto icon = PlaceIcon(*BuffIcon, card);
    // Lower and quicker than the other markers: by default 0.2 * 0.75 = 0.15 high, at 1 * 1.2 =
    // 1.2 radians per second.
    AddFloatingIcon(icon, true, buffIconRotationSpeed, floatAmplitude * BuffAmplitudeFactor,
                    floatFrequency * BuffFrequencyFactor);
    StartRoutine(FadeInIcon(icon));
}

void OutcomeManager::AddFloatingIcon(const Ref<SceneObject>& icon, bool enableRotation, float rotationSpeed,
                                     float amplitude, float frequency) {
    floatingIcons.emplace_back(icon, enableRotation, rotationSpeed, amplitude == 0 ? floatAmplitude : amplitude,
                               frequency == 0 ? floatFrequency : frequency);
}

Routine OutcomeManager::FadeInIcon(Ref<SceneObject> icon) {
    const auto group = icon->GetOrAdd<CanvasGroup>();
    // The group is tested on each pass because the icon can be removed during the fade. Alpha
    // stays below 1 inside the loop, hence the assignment after it.
    for (float elapsed = 0; group && elapsed < IconFadeSeconds; elapsed += Time::Delta()) {
        group->alpha = elapsed / IconFadeSeconds;
        co_await NextFrame();
    }
    if (group) group->alpha = 1;
}

void OutcomeManager::RemoveIconIfExist(const Ref<CardController>& card) {
    using namespace MarkerIcons;
    if (card) Remove(card->Object(), {Buff, Generic, Exit, Exclamation, Door, Skull});
}
