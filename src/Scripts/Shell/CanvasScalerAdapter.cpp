/*
 * Compares the height-to-width ratio of the screen with that of the reference layout, and sets the
 * scaler to match one side fully.
 */
#include "Scripts/Shell/CanvasScalerAdapter.h"

#include "Engine/Ui/CanvasScaler.h"

using namespace Engine;

namespace {

constexpr float MatchWidth = 0;
constexpr float MatchHeight = 1;

float Tallness(Vec2 size) {
    return size.y / size.x;
}

}  // namespace

void CanvasScalerAdapter::Describe(Type<CanvasScalerAdapter>& type) {
    type.Field("useInverseLogic", &CanvasScalerAdapter::useInverseLogic);
}

void CanvasScalerAdapter::OnCreate() {
    const auto scaler = Object().Get<CanvasScaler>();
    const float screen = Tallness(Screen::Size());
    const float reference = Tallness(scaler->referenceResolution);
    // A 1080x2400 screen (2.22) is taller than a 1080x1920 reference (1.78), so the width is
    // matched, or the height with inverse logic. Equal ratios match the height either way.
    const bool matchesWidth = useInverseLogic ? screen < reference : screen > reference;
    scaler->match = matchesWidth ? MatchWidth : MatchHeight;
}
