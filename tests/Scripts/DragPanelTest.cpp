/*
 * Checks a panel that can be dragged with one pointer and scaled with two fingers. The fixture
 * builds a 400-unit panel and a hint that the drag hides; the tests then send gestures and compare
 * the panel's position and scale.
 */
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace {

class DragPanelTest : public WorldTest {
public:
    DragPanelTest() {
        LoadYaml(R"(
- name: Screen
  template: ui/Screen
  children:
    - name: Panel
      RectTransform: {size: 400}
      Image:
      QVT_Drag: {dragReaction: [{call: $Hint.SetActive, with: false}]}
      QVT_PinchZoomRotate:
    - name: Hint
)");
        Step();
    }

    static Engine::RectTransform& Panel() { return Object("Panel").GetRectTransform(); }

    void MoveFinger(int finger, Vec2 offset) {
        TouchMove(finger, middle + offset);
        Step();
    }

    const Vec2 middle{540, 960};
};

TEST_F(DragPanelTest, ThePanelFollowsThePointerButKeepsAHundredUnitsInside) {
    // Two steps of (150, -100): the first turns the press into a drag, the second moves the panel.
    Drag(middle, middle + Vec2(300, -200), 2);
    EXPECT_FALSE(Object("Hint").IsActiveSelf());
    // It follows from where the press became a drag.
    EXPECT_THAT(Panel().AnchoredPosition(), IsNear(Vec2(150, -100)));

    for (const float scale : {1.f, 0.5f}) {
        Panel().SetAnchoredPosition({0, 0});
        Panel().SetLocalScale(Vec3(scale));
        Drag(middle, {-2000, 4000});
        // The lower right corner, pulled towards the upper left, must stop 100 units inside the
        // 1080 by 1920 screen, at (100, 1820), whatever the scale.
        const Vec2 corner = CenterOf(Object("Panel")) + Vec2(200, -200) * scale;
        EXPECT_THAT(corner, IsNear(Vec2(100, 1820)));
    }
}

TEST_F(DragPanelTest, TwoFingersZoomWithinBoundsAndDraggingWaitsUntilAllAreLifted) {
    TouchDown(1, middle);
    Step();
    TouchDown(2, middle + Vec2(100, 0));
    Step();
    // The fingers go from 100 to 140 units apart, so the scale is 1.4. At 240 apart it stops at
    // 1.5, at 40 at 0.5.
    MoveFinger(1, {-40, 0});
    EXPECT_THAT(Panel().LocalScale(), IsNear(Vec3(1.4f)));
    MoveFinger(2, {200, 0});
    EXPECT_EQ(Panel().LocalScale(), Vec3(1.5f));
    MoveFinger(2, {0, 0});
    EXPECT_EQ(Panel().LocalScale(), Vec3(0.5f));

    TouchUp(2, middle);
    // One finger of the pinch is still down, so its movement must not count as a drag.
    MoveFinger(1, {-200, 0});
    MoveFinger(1, {-300, 0});
    EXPECT_EQ(Panel().AnchoredPosition(), Vec2(0));
    TouchUp(1, middle);
    Step(2);
    Drag(middle, middle + Vec2(300, 0));
    EXPECT_GT(Panel().AnchoredPosition().x, 200);
}

}  // namespace
