#pragma once

#include <algorithm>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/ChapterTest.h"
#include "Support/FakeAudioOutput.h"

// A chapter test that watches the interface: what it shows, sounds and reports.
class PanelTest : public ChapterTest {
public:
    using Strings = std::vector<std::string>;

    // A board with this one card ahead of the pawn.
    void StartWith(const std::string& card) {
        StartBoard({{Ahead, card}});
        RecordActions();
    }

    void RecordActions() {
        actions.clear();
        Interface().AddListenerOnUIActionEndEvent(this, [this](const std::string& name) { actions.push_back(name); });
    }

    // Opens a buff or shop card and waits until its panel has faded in.
    void OpenPanel(Cell cell) {
        OpenCard(cell);
        Wait(3.6f);
    }

    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Engine::Ui::VisibleLabels(), [&](const auto& label) { return label->text == text; });
    }
    static bool IsActive(const Ref<Engine::Component>& component) { return component->Object().IsActiveInScene(); }
    int TimesPlayed(const std::string& clip) const { return ports.audio->TimesPlayed(clip); }

    Strings actions;
};
