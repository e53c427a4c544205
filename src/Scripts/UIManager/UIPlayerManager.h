#pragma once

#include <array>
#include <functional>

#include "Scripts/UIManager/PanelFwd.h"

class UIBarController;

// The HUD, which owns the player's values for the chapter: PS, PF, the points of the approaches 'T', 'F' and 'C', and
// the keys. In a confrontation its three approach boxes are the buttons to choose with.
class UIPlayerManager : public Engine::Component {
public:
    static constexpr int FullBar = 20;

    static void Describe(Engine::Type<UIPlayerManager>& type);
    static bool IsApproach(char type) { return type == 'C' || type == 'F' || type == 'T'; }

    // Takes 1 PF, or else 1 PS; a move that would take the last PS starts the death instead.
    void DecreasePointsForMove();
    void SetPS(int value);
    void SetPF(int value);
    void AddPF(int value);
    void RestorePS() { SetPS(FullBar); }
    void RestorePF() { SetPF(FullBar); }
    int GetCurrentPS() const;
    int GetCurrentPF() const;

    int GetCurrentTPoints() const { return tPoints; }
    int GetCurrentFPoints() const { return fPoints; }
    int GetCurrentCPoints() const { return cPoints; }
    int GetValueForType(char type) const;
    // Adds to C, F and T.
    void UpdateStats(int dialogo, int paura, int inganno);
    void UpdateStatsFromUI(int t, int f, int c);
    void UpdateUIText();

    void FadePlayerUI(bool doFadeIn);
    void EnableKeySlots(int count);
    void UpdateOneKeySlots();
    void AddListenerOnGameOverPanelOpened(const Tracked* owner, std::function<void()> callback);
    void OpenGameOverPanel() { OnGameOverPanelOpened.Raise(); }

    void AddListenerOnSelectedAttackType(const Tracked* owner, std::function<void(char)> callback);
    void SetupAttackTypeButtons(bool active);
    Routine HighlightStatsInOrder();
    void StopAllHighlighting();
    void AttackTypeSelected(char type);
    void ApplyGlowEffectTo(char type);
    void ClearGlowEffects() { ApplyGlowEffectTo(0); }
    void ResetAttackEffects();
    void SetMalusValue(int malus);

    Ref<SceneObject> leftCorner;
    Ref<SceneObject> rightCorner;
    Ref<SceneObject> deceptionBox;
    Ref<SceneObject> fearBox;
    Ref<SceneObject> chatBox;
    Ref<Engine::Image> deceptionContainerImage;
    Ref<Engine::Image> fearContainerImage;
    Ref<Engine::Image> chatContainerImage;
    Ref<Engine::MeshText> tTxt;
    Ref<Engine::MeshText> fTxt;
    Ref<Engine::MeshText> cTxt;
    Ref<UIBarController> ps;
    Ref<UIBarController> pf;
    Ref<SceneObject> playerUI;
    Ref<SceneObject> malusBox;
    Ref<Engine::MeshText> malusTxt;
    std::vector<Ref<Engine::Image>> keySlots;
    // A key not yet found, then a found one.
    std::vector<std::shared_ptr<Engine::Sprite>> keySprites;
    float animationDuration = 1.4f;
    float animationDelay = 0.5f;
    char CurrentSelectedType = 0;
    int tPoints = 0;
    int fPoints = 0;
    int cPoints = 0;
    int psMaxVal = FullBar;
    int pfMaxVal = FullBar;

private:
    struct Approach {
        char type;
        Ref<SceneObject> box;
        Ref<Engine::Button> button;
        Ref<Engine::Image> frame;
    };

    void OnCreate() override;
    void OnStart() override;

    // In the order in which they pulse.
    std::array<Approach, 3> Approaches() const;

    Ref<Engine::Button> deceptionButton;
    Ref<Engine::Button> fearButton;
    Ref<Engine::Button> chatButton;
    Event<> OnGameOverPanelOpened;
    Event<char> OnSelectedAttackType;
    Engine::RoutineHandle highlightRoutine;
};
