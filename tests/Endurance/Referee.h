#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Engine.h"
#include "Scripts/Runs/Chapter.h"

class CardController;
class RunManager;

// How often each thing happened, by name.
using Tally = std::map<std::string, int>;

// The key that a card asks for and that the pawn has not been to; empty when the card is open to it.
std::string MissingKeyFor(const CardController& card);

// Knows what must hold whatever the player does, and throws when it does not.
class Referee : public Engine::Tracked {
public:
    explicit Referee(Tally& tally);

    // After every frame.
    void Check();
    // Lets time pass without any input, until the game waits for some.
    void LeaveAlone(const std::function<void()>& runFrame) const;

private:
    void OnSceneLoaded(const std::string& name);
    bool WaitsForInput() const;

    void CheckScenes() const;
    void CheckPanels() const;
    void CheckCardPopup();
    void CheckValues() const;
    void CheckPawn();
    void CheckProgress();
    bool MayGoOnTo(Chapter next) const;

    Tally& tally;
    Ref<RunManager> loop;
    Ref<CardController> cardUnderPawn;
    Chapter saved = Chapter::Saved();
    bool isDebugMenuOpen = false;
    // When the card popup was last seen to appear, and whether its picture closed it within a second of that.
    std::optional<double> popupShownAt;
    bool wasPopupClosedTooSoon = false;
    // By the chapter that is being played.
    bool hasProgressBeenSaved = false;
};
