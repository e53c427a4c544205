#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Widget.h"

namespace Engine {

class Label;

// Shows the chosen one of several texts, and on a click a list of them all.
class Dropdown final : public Widget {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    // The first becomes the chosen one; no event is raised.
    void SetOptions(std::vector<std::string> texts);
    // The index of the chosen option.
    int Value() const { return value; }
    // Keeps it within the options, and raises onValueChanged when that changes it.
    void SetValue(int index);
    // Empty when there is no option.
    std::string ChosenText() const;

    void Open();
    void Close();

    Ref<Label> caption;
    // Active while the list is open. It hangs from its anchor and holds a scroll view.
    Ref<SceneObject> list;
    // An inactive row of the scroll view, with a button and a label, copied beside itself for each option.
    Ref<SceneObject> item;
    Event<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() override { Open(); }
    void ShowValue() const;
    void AddRow(int index);
    void PlaceList() const;

    std::vector<std::string> options;
    int value = 0;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Engine
