/*
 * Swaps the fonts of the labels on and below its object once at creation, if the dyslexic font is
 * switched on. Labels added afterwards keep their font unless SetDyslexicFontInChildren is called
 * again.
 */
#include "Scripts/Utils/Accessibility/DyslexicFontTextController.h"

#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"
#include "Scripts/Utils/Accessibility/FontSwap.h"

using namespace Engine;
using namespace Accessibility;

namespace {

constexpr FontSwap LegacyFonts[]{
    {"AlegreyaSans-Medium", "OpenDyslexic-Regular"},
    {"AlegreyaSans-Bold", "OpenDyslexic-Bold", FontSwap::Also::Log},
    {"AlegreyaSansSC-Bold", "OpenDyslexic-Bold", FontSwap::Also::Log},
    {"AlegreyaSansSC-BoldItalic", "OpenDyslexic-BoldItalic"},
    {"AlegreyaSansSC-Italic", "OpenDyslexic-Italic"},
};

// Separate from the legacy table because mesh labels use fonts with other names. Both entries lead
// to the same bold font, but only the second also sets the label's bold flag.
constexpr FontSwap MeshFonts[]{
    {"AlegreyaSansSC", "OpenDyslexic-Bold SDF"},
    {"AlegreyaSansSC-Bold SDF", "OpenDyslexic-Bold SDF", FontSwap::Also::SetBold},
};

}  // namespace

void DyslexicFontTextController::OnCreate() {
    if (IsOn(DyslexicFontKey)) SetDyslexicFontInChildren();
}

void DyslexicFontTextController::SetDyslexicFontInChildren() const {
    // Inactive labels are included, so panels that open later are already converted.
    for (const auto& label : Object().GetAllInChildren<LegacyText>(Inactive::Include)) SwapFont(*label, LegacyFonts);
    for (const auto& label : Object().GetAllInChildren<MeshText>(Inactive::Include)) SwapFont(*label, MeshFonts);
}
