/*
 * Shows the chosen option in a caption and offers the others in a list of buttons. Open copies the
 * item once per option, then shows and places the list; Close hides it and destroys the copies.
 * Clicking a row closes the list and goes through SetValue, which updates the caption and raises
 * onValueChanged.
 */
#include "Engine/Ui/Dropdown.h"

#include <algorithm>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/UiQueries.h"

namespace Engine {
namespace {

// A longer list scrolls; the half row shows that there is more.
constexpr float MostRowsInView = 6.5f;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Extends<Widget>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("Close", &Dropdown::Close);
}

// Closes first, because open rows carry indices into the old options. The value returns to 0
// without raising onValueChanged.
void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // With 3 options, 7 becomes 2. With none, the upper bound is -1 and the outer max still gives
    // 0, where std::clamp would be undefined.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == value) return;
    value = index;
    ShowValue();
    onValueChanged.Raise(index);
}

std::string Dropdown::ChosenText() const {
    // A negative value turns into a huge index, fails the test below and gives an empty text.
    const auto index = static_cast<std::size_t>(value);
    return index < options.size() ? options[index] : std::string();
}

void Dropdown::Open() {
    if (list->IsActiveSelf() || options.empty()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    list->SetActive(true);
    PlaceList();
}

void Dropdown::Close() {
    if (list) list->SetActive(false);
    // The member is emptied before any row is destroyed, so a call to Close from within finds
    // nothing left to do.
    for (const auto& row : std::exchange(rows, {})) {
        if (row) row->Destroy();
    }
}

void Dropdown::OnEnable() {
    Widget::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    Close();
}

void Dropdown::ShowValue() const {
    if (caption) caption->text = ChosenText();
}

void Dropdown::AddRow(int index) {
    const Ref<SceneObject> row = rows.emplace_back(item->Instantiate(item->Parent()));
    const std::string& text = options[static_cast<std::size_t>(index)];
    row->SetName(text);
    row->GetInChildren<Label>()->text = text;
    RectTransform& rect = row->GetRectTransform();
    // Rows stack downward from the item's place: at a height of 40, index 2 lies 80 below it.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, rect.Size().y * static_cast<float>(index)));

    const Ref<Button> button = row->Get<Button>();
    if (index == value) button->colors.normal = button->colors.selected;
    // Closing first means that listeners of onValueChanged find the list already shut.
    button->onClick.AddListener(this, [this, index] {
        Close();
        SetValue(index);
    });
    row->SetActive(true);
}

// As tall as its rows, scrolled to the chosen one, and under the drop-down unless the screen ends there.
void Dropdown::PlaceList() const {
    const Ref<ScrollView> view = list->GetInChildren<ScrollView>();
    const float rowHeight = item->GetRectTransform().Size().y;
    const auto count = static_cast<float>(options.size());
    view->content->SetSize({view->content->Size().x, rowHeight * count});

    RectTransform& rect = list->GetRectTransform();
    // At a row height of 40, 3 rows take 120 and 10 rows are cut to 260.
    const float viewHeight = rowHeight * std::min(count, MostRowsInView);
    rect.SetSize(rect.Size() + Vec2(0, viewHeight - view->GetRectTransform().Size().y));
    // Puts the middle of the chosen row in the middle of the view: for value 5 in that view of
    // 260, 40 * 5.5 - 130 = 90.
    view->SetOffset(rowHeight * (static_cast<float>(value) + 0.5f) - viewHeight / 2);

    // Undoes the lift of an earlier opening before measuring. A lower edge at -30 then raises the
    // list by 30; one at or above 0 leaves it.
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetPosition(rect.Position() - Vec3(0, std::min(Ui::ScreenRect(rect).min.y, 0.f), 0));
}

}  // namespace Engine
