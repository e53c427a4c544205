#pragma once

#include "Engine/Engine.h"

namespace Engine {
class Material;
class MeshRenderer;
class StateMachine;
}  // namespace Engine

class CardEnemyInfoSetter;

// One card of the board: what it is, how far the player has got with it, and how it answers a reveal or a tap.
class CardController : public Engine::Component {
public:
    static void Describe(Engine::Type<CardController>& type);

    void InitCard(const std::string& typeNum, const std::shared_ptr<Engine::Material>& cardMat,
                  const std::string& cardIdInDeck, const std::string& cardTypeInDeck);
    void TrasformCard(const std::string& newCardId, const std::string& newCardType,
                      const std::shared_ptr<Engine::Material>& newCardMaterial, bool isRevealedBefore);

    const std::string& GetCardType() const { return cardType; }
    // The first piece, wherever it stands, that is a deck id.
    std::string GetCardObjectNameId() const;
    bool IsNearPlayer(const Ref<SceneObject>& player, float distanceTheshold) const;

    template <class Owner, class Callback>
    void AddListenerOnCardClickedEvent(Owner* owner, Callback callback) {
        OnCardClickedHandler.AddListener(owner, std::move(callback));
    }
    void OnClickFromManager();
    void RevealCard();
    void SetCardAsVisited();
    void SetGlow(bool setActive) { glow->SetActive(setActive); }
    void EnableClikOnCard() { isClickable = true; }
    void EnableClickOnCard(bool setActive) { isClickOnBoardEnabled = setActive; }

    Event<Ref<SceneObject>, std::string> OnCardClickedHandler;
    bool isVisited = false;
    bool isClickable = false;
    bool isReveled = false;
    bool isClickOnBoardEnabled = true;
    bool isEnemy = false;
    Ref<Engine::MeshRenderer> cardImageMeshRenderer;
    Ref<SceneObject> glow;
    Ref<CardEnemyInfoSetter> cardEnemyInfoSetter;
    Ref<Engine::StateMachine> flipFSM;
    Ref<Engine::StateMachine> deleteFSM;
    Ref<Engine::StateMachine> clickEffectFSM;
    std::string cardType;

protected:
    void OnStart() override;

private:
    bool HasFaceToShow() const;
};
