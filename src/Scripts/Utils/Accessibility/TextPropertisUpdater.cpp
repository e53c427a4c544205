/*
 * Swaps the font of the label on its own object for its OpenDyslexic counterpart when the start
 * step finds the setting on. Each kind of label has its own table of pairs, because the two kinds
 * know the fonts by different names.
 */
#include "Scripts/Utils/Accessibility/TextPropertisUpdater.h"

#include "Engine/Settings/Settings.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"
#include "Scripts/Utils/Accessibility/FontSwap.h"

using namespace Engine;
using namespace Accessibility;

namespace {

// The plain and the bold font share one replacement; only the bold one also asks for SetBold.
constexpr FontSwap MeshBodyFonts[]{
    {"Lora", "OpenDyslexic-Bold SDF"},
    {"Lora-Bold SDF", "OpenDyslexic-Bold SDF", FontSwap::Also::SetBold},
    {"Lora-BoldItalic SDF", "OpenDyslexic-BoldItalic SDF"},
    {"Lora-Italic SDF", "OpenDyslexic-Italic SDF"},
};

constexpr FontSwap LegacyBodyFonts[]{
    {"Lora-Regular", "OpenDyslexic-Regular"},
    {"Lora-Bold", "OpenDyslexic-Bold"},
    {"Lora-BoldItalic", "OpenDyslexic-BoldItalic"},
    {"Lora-Italic", "OpenDyslexic-Italic"},
};

}  // namespace

void TextPropertisUpdater::OnStart() {
    // Unlike the other components, it takes any value but 0 for on.
    if (Settings().GetInt(DyslexicFontKey) != 0) SetDyslexicFont();
}

void TextPropertisUpdater::SetDyslexicFont() const {
    // Mesh text goes first: a legacy label is looked for only when there is none.
    if (HasComponent<MeshText>()) {
        SwapFont(*Object().Get<MeshText>(), MeshBodyFonts);
    } else if (const auto label = Expect<LegacyText>(*this, &Object())) {
        SwapFont(*label, LegacyBodyFonts);
    }
}
