/*
 * Declares the component that stages outcomes on the board, with the records it works on. Callers
 * use the request methods, which take references and start the matching routines; the routines
 * take copies, since they outlive the call. Icons placed on the way are entered in floatingIcons
 * and moved frame by frame until their objects are gone.
 */
#pragma once

#include <optional>

#include "Engine/Engine.h"

namespace Engine {
class Material;
class Template;
}  // namespace Engine

class CameraMovementController;
class CardController;
class UIMainManager;

// One buff to show: the card it appears on, the amount to add, and the id under which the total is
// registered with UIMainManager.
struct BuffedCard {
    Ref<CardController> card;
    int buffValue = 0;
    // The deck id as the effect's parameter writes it.
    std::string cardId;
};

// Shows the player what an outcome does to the board: takes the camera to each card concerned, changes it, and comes
// back to `originPosition`. Every request ends in one end-of-outcome event, at once when there is nothing to show.
class OutcomeManager : public Engine::Component {
public:
    // What one icon needs for its bobbing. The constructor reads the resting position from the
    // icon, so the icon must exist and already be in place.
    struct FloatingIconData {
        FloatingIconData(const Ref<SceneObject>& icon, bool enableRotation, float rotationSpeed, float amplitude,
                         float frequency);

        Ref<SceneObject> icon;
        Vec3 startPosition;
        // Seconds added to the clock, so that icons created together do not move in step.
        float timeOffset;
        bool enableRotation;
        float rotationSpeed;
        float amplitude;
        float frequency;
    };

    using Cards = std::vector<Ref<CardController>>;
    using Face = std::shared_ptr<Engine::Material>;

    static void Describe(Engine::Type<OutcomeManager>& type);

    template <class Owner, class Callback>
    void AddListenerToEndOfOutcome(Owner* owner, Callback callback) {
        OnEndofOutcomeCallback.AddListener(owner, std::move(callback));
    }

    void RevealHiddenCards(const Cards& cards, Vec3 originPosition);
    void BuffEnemyCards(const std::vector<BuffedCard>& buffedCards, Vec3 originPosition);
    void RevealImportantCards(const Cards& cards, Vec3 originPosition);
    void TransformCard(const Ref<CardController>& oldCard, const std::optional<std::string>& newCardId,
                       const std::optional<std::string>& newCardType, const Face& newCardMaterial, Vec3 originPosition);
    void GenerateCard(const Ref<CardController>& oldCard, const std::optional<std::string>& newCardId,
                      const std::optional<std::string>& newCardType, const Face& newCardMaterial, Vec3 originPosition);

    // The routines take their arguments by value: a coroutine does not extend the life of what a
    // reference parameter refers to, and the caller's list may be gone when it resumes. Starting
    // one directly skips the checks of its request method.
    Routine RevealSequence(Cards cards, Vec3 originPosition);
    Routine BuffEnemyCardsSequence(std::vector<BuffedCard> buffedCards, Vec3 originPosition);
    Routine RevealImportantSequence(Cards cards, Vec3 originPosition);
    Routine TransformCardSequence(Ref<CardController> oldCard, std::string newCardId, std::string newCardType,
                                  Face newCardMaterial, Vec3 originPosition);
    Routine GenerateCardSequence(Ref<CardController> oldCard, std::string newCardId, std::string newCardType,
                                 Face newCardMaterial, Vec3 originPosition);
    void ApplyBuffToCard(const Ref<CardController>& card, int buffValue);

    // An amplitude or frequency of 0 stands for the default.
    void AddFloatingIcon(const Ref<SceneObject>& icon, bool enableRotation, float rotationSpeed, float amplitude,
                         float frequency);
    // Forgets the icons without destroying their objects, which merely stop moving.
    void ClearFloatingIcons() { floatingIcons.clear(); }
    Routine FadeInIcon(Ref<SceneObject> icon);
    void RemoveIconIfExist(const Ref<CardController>& card);

    Ref<CameraMovementController> cameraController;
    Ref<UIMainManager> uiMainManager;
    // This and the four durations below are in seconds.
    float revealDelay = 0.5f;
    float cameraMoveDuration = 0.7f;
    float fastCameraMoveDuration = 0.1f;
    float fadeDuration = 0.5f;
    float delayAfterMove = 0.5f;
    std::shared_ptr<Engine::Template> GenericIcon;
    std::shared_ptr<Engine::Template> BuffIcon;
    std::shared_ptr<Engine::Template> ExitIcon;
    float floatAmplitude = 0.2f;
    // In radians per second.
    float floatFrequency = 1;
    // In degrees per second.
    float buffIconRotationSpeed = 20;
    Event<> OnEndofOutcomeCallback;
    // An entry whose icon has been destroyed is dropped in the next OnFrame, so code that removes
    // an icon need not touch this list.
    std::vector<FloatingIconData> floatingIcons;

protected:
    void OnFrame() override;
    void OnDestroy() override { ClearFloatingIcons(); }

private:
    void Refuse(std::string_view warning);
    Routine VisitCard(Ref<CardController> card);
    Routine ReturnTo(Vec3 originPosition);

    void MarkCard(const CardController& card, const Engine::Template& icon);
    void MarkAsBuffed(const CardController& card);
};
