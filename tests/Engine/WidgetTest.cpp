/*
 * Works the widgets of the gallery scene with simulated taps, drags, typing and wheel turns, and
 * checks the values they report and where their parts lie. Gestures are given in screen pixels
 * while the widgets' own sizes are in units, two to a pixel here. Record gathers what an event
 * reports, so a test can show both the changes that count and those that must stay silent.
 */
#include "Engine/Input/Input.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/Toggle.h"
#include "Engine/Ui/UiQueries.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 Nowhere{10, 10};

class WidgetTest : public WorldTest {
public:
    WidgetTest() {
        // Half the reference size, so that mixing up pixels and units shows.
        world->screenSize = {540, 960};
        Scenes().LoadNow("WidgetGallery");
        Step();
    }

    // The listener keeps a reference to values, so the vector must outlive the last time the event
    // is raised.
    template <class T>
    void Record(Event<T>& event, std::vector<T>& values) {
        event.AddListener(this, [&values](const T& value) { values.push_back(value); });
    }
};

TEST_F(WidgetTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Get<Slider>("Volume");
    slider.wholeNumbers = true;
    std::vector<float> values;
    Record(slider.onValueChanged, values);

    const Vec2 middle = CenterOf(slider.Object());
    Drag(middle, middle + Vec2(250, 300), 1);
    slider.SetValue(99);
    slider.SetValue(2.4f);
    slider.interactable = false;
    Drag(middle, Nowhere);

    // The press in the middle gives 5 and the drag past the end 10. The 99 is held to 10, which is
    // no change and goes unreported; 2.4 is rounded to 2, and the last drag finds the slider
    // switched off.
    EXPECT_THAT(values, ElementsAre(5, 10, 2));
    const Rect range = Ui::ScreenRect(Object("Range").GetRectTransform());
    EXPECT_NEAR(CenterOf(Object("Handle")).x, range.min.x + 0.2f * range.size.x, 0.01f);
}

TEST_F(WidgetTest, AToggleReportsRealChangesOnly) {
    auto& toggle = Get<Toggle>("Voice");
    std::vector<bool> values;
    Record(toggle.onValueChanged, values);
    Tap(toggle.Object());
    EXPECT_FALSE(toggle.checkMark->IsEnabled());
    toggle.SetIsOn(false);
    Tap(toggle.Object());
    EXPECT_THAT(values, ElementsAre(false, true));
}

TEST_F(WidgetTest, ADropdownListLiesOverLaterWidgetsScrollsAndCloses) {
    auto& dropdown = Get<Dropdown>("Difficulty");
    std::vector<int> values;
    Record(dropdown.onValueChanged, values);

    Tap(dropdown.Object());
    Tap(Object("Sentiero"));
    EXPECT_EQ(dropdown.caption->text, "Sentiero");

    Tap(dropdown.Object());
    Tap(Object("Casa della nonna"));
    EXPECT_FALSE(dropdown.list->IsActiveSelf()) << "a row out of view is not hit, and a press outside closes";

    Tap(dropdown.Object());
    // Scrolls the last row into view; the drag itself must not choose a row.
    Drag(CenterOf(Object("Ruscello")), CenterOf(Object("Bosco")));
    Tap(Object("Casa della nonna"));
    EXPECT_THAT(values, ElementsAre(1, 7));
    EXPECT_EQ(Object("Content").ChildCount(), 1);

    // With no options left, setting a value and opening the list must still work, and the chosen
    // text is empty.
    dropdown.SetOptions({});
    dropdown.SetValue(3);
    Tap(dropdown.Object());
    EXPECT_EQ(dropdown.ChosenText(), "");
}

TEST_F(WidgetTest, ADropdownListStaysOnTheScreen) {
    Object("Difficulty").GetTransform().SetPosition({270, 50, 0});
    Get<Dropdown>("Difficulty").Open();
    // So near the bottom the list would hang below the screen; it is moved up to rest on the edge.
    EXPECT_NEAR(Ui::ScreenRect(Object("List").GetRectTransform()).min.y, 0, 0.01f);
}

TEST_F(WidgetTest, ATextInputTakesWholeCharactersWhileItHasTheFocus) {
    auto& input = Get<TextInput>("Name");
    std::vector<std::string> values;
    Record(input.onValueChanged, values);

    TypeText("before");
    Tap(input.Object());
    EXPECT_TRUE(Input::IsTextWanted());
    TypeText("Più");
    Input::Push({InputEvent::Kind::Backspace});
    TapAt(CenterOf(input.Object()));
    TapAt(Nowhere);
    TypeText("after");

    // Only what is typed between the two taps counts. The backspace takes away the whole ù, which
    // is two bytes long.
    EXPECT_THAT(values, ElementsAre("Più", "Pi"));
    EXPECT_EQ(input.label->text, "Pi");
    EXPECT_FALSE(input.placeholder->IsEnabled());
    EXPECT_FALSE(Input::IsTextWanted());
}

TEST_F(WidgetTest, AScrollViewMovesWithThePointerGlidesAndStopsAtItsEnds) {
    auto& view = Get<ScrollView>("Reader");
    const Vec2 middle = CenterOf(view.Object());
    Drag(middle, middle + Vec2(0, 20), 1);
    const float released = view.Offset();
    // 20 pixels are 40 units on this half-size screen.
    EXPECT_GE(released, 40);
    Wait(3);
    EXPECT_GT(view.Offset(), released);

    TurnWheel(middle, -50);
    EXPECT_NEAR(view.Offset(), view.content->Size().y - view.GetRectTransform().Size().y, 0.01f);
    // The content is now shorter than before and fits the view, so the offset has to fall back to
    // 0.
    view.content->SetSizeDelta({0, 100});
    Step();
    EXPECT_NEAR(view.Offset(), 0, 0.01f);
}

}  // namespace
