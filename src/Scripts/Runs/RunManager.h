/*
 * Declares the run loop of a chapter, whose definitions are spread over several sources. Moving
 * onto a card fills a queue with its pieces, and ProcessNextPieceOfCurrentCard works it off until
 * a piece has to be waited for. The event that ends the wait calls it again, and an empty queue
 * finishes the card. That either invites the next tap or ends the chapter.
 */
#pragma once

#include <deque>
#include <set>

#include "Engine/Engine.h"
#include "Engine/Scenes/SceneList.h"

namespace Engine {
class Button;
class MeshText;
}  // namespace Engine

namespace Orvik::Localization {
class CardDeckManager;
class UIManager;
}  // namespace Orvik::Localization

class BoardManager;
class ChapterSceneInitializer;
class DeadLockChecker;
class DialogueSceneOpener;
class ItemsEffectController;
class OutcomeManager;
class TutorialSceneOpener;
class UIMainManager;
class UIPauseMenuManager;
class UIPlayerManager;

// Drives a chapter: takes each tap, charges each move, works through the pieces of each card, and ends the chapter.
//
// At any moment the loop awaits exactly one thing. Whether the board takes taps, whether the camera can be dragged
// and whether the chapter's name shows all follow from that and from what covers the board: see UpdateControls.
class RunManager : public Engine::Component {
public:
    // StartRun ends the wait at Start, the board's RevealCards event ends Reveal, and an overlay's
    // unloading or failed load ends Overlay. At Nothing, moves and further pieces are ignored.
    enum class Awaiting { Start, Tap, CameraReturn, Panel, Outcome, Pawn, Overlay, Reveal, Nothing };

    static void Describe(Engine::Type<RunManager>& type);

    void Inject(Orvik::Localization::CardDeckManager& deckManager, Orvik::Localization::UIManager& uiExcelManager);

    // Nothing once the chapter has ended or is being left.
    Awaiting Awaited() const;
    bool TakesTaps() const;

    void StartRun();
    void OnUserClickedOnCardWrapper(const Ref<SceneObject>& cardGO, const std::string& cardType);
    void OnUserClickedOnCard(const Ref<SceneObject>& cardGO, const std::string& cardType);
    void OnUIActionEnd(const std::string& actionType);
    void OnBoardActionEnd(const std::string& actionType);
    void OnPlayerMovedOnCard(const std::string& cardType);
    void SetFreeToDrag(bool value);
    static std::string GetCardObjectName(const std::string& cardFullType);

    void ProcessNextPieceOfCurrentCard();
    void ShowDialogue(const std::string& dialogueId);
    void ShowTutorial(const std::string& tutorialId);
    void OnSceneUnloaded(const std::string& scene);
    void CheckForCardTransformations();

    void HandleChapterEnd();
    Routine ShowSpecialDeathAndGoToMenu();
    void OnThanksPanelButtonClick();
    void LoadScene(const std::string& sceneToLoad);

    Ref<SceneObject> cameraMover;
    Ref<BoardManager> boardManager;
    Ref<UIMainManager> uiManager;
    Ref<ChapterSceneInitializer> chapterSceneInitializer;
    // The member has the same name as its type, so the type needs the leading colons here.
    Ref<::ItemsEffectController> ItemsEffectController;
    Ref<DialogueSceneOpener> dialogueSceneOpener;
    Ref<TutorialSceneOpener> tutorialSceneOpener;
    Ref<UIPlayerManager> uiPlayerManager;
    Ref<OutcomeManager> outcomeManager;
    Ref<SceneObject> chapterInfo;
    Ref<SceneObject> pauseButton;
    Ref<UIPauseMenuManager> pauseMenuPanel;
    Ref<SceneObject> thanksPanel;
    Ref<Engine::Button> thanksPanelButton;
    Ref<Engine::MeshText> paura;
    Ref<Engine::MeshText> dialogo;
    Ref<Engine::MeshText> inganno;
    Ref<Engine::MeshText> thanksTitle;
    Ref<Engine::MeshText> thanksMessage;
    Ref<Engine::MeshText> thanksTxtButton;
    // Null until Inject has run, like the pointer below.
    Orvik::Localization::CardDeckManager* cardDeckManager = nullptr;
    Orvik::Localization::UIManager* UIManager = nullptr;
    std::string dialogoID = "game_label1";
    std::string pauraID = "game_label2";
    std::string ingannoID = "game_label3";
    std::string thanksTitleID = "thanks_title";
    std::string thanksMessageID = "thanks_message";
    std::string thanksButtonID = "die_mainmenu";
    // Noted as an overlay opens, so that the menu can be put back when the overlay has gone.
    bool wasPauseMenuOpen = false;
    // The pieces not yet started. A piece leaves the queue before it starts, so whoever resumes
    // simply goes on with the front.
    std::deque<std::string> currentCardPieces;
    // The whole string with its pieces, such as card4#dialogue20, and not only the id. FinishCard
    // compares it in full.
    std::string currentCard;
    std::string currentCardPiecesName;
    // FinishCard clears it as it acts on it. An ending that ranks higher leaves it set.
    bool forceGameOverAfterDialogue20 = false;
    // Lives as long as this component, so a dialogue plays once in a chapter however often its
    // card is entered.
    std::set<std::string> shownDialogues;
    Ref<DeadLockChecker> deadLockChecker;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void AddListeners();
    void ShowLabels();
    void Await(Awaiting next);
    bool IsBoardCovered() const;
    void UpdateControls();
    void ApplyControls(bool isCovered);

    // The parameters are copies because a routine may outlive the arguments of the call that
    // started it.
    Routine TakeTap(Ref<SceneObject> card, std::string cardType);
    bool OpenPanel(const std::string& deckType, const std::string& cardType);
    void MovePawn();

    void BeginCard(const std::string& cardType);
    bool StartPiece(const std::string& piece);
    void RevealAroundPawn();
    void MakeWayForOverlay();
    Routine GoOnIfRefused(Engine::SceneLoad load, std::string overlay);
    // Once the overlay has gone, or never came.
    void ResumeAfterOverlay();
    void FinishCard();

    void EndPlay();

    // Change it through Await, so that the controls follow at once, and read it through Awaited,
    // which also knows of a claimed exit.
    Awaiting awaited = Awaiting::Start;
    // The last value asked for, which need not have reached a controller. It starts true because
    // dragging is allowed at Start.
    bool isFreeToDrag = true;
};
