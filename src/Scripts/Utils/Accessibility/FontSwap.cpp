/*
 * Replaces a label's font by looking up its name in a table, leaving the label alone when there is
 * no match.
 */
#include "Scripts/Utils/Accessibility/FontSwap.h"

#include <algorithm>

#include "Engine/Text/Font.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Utils/Accessibility/Accessibility.h"

using namespace Engine;

void Accessibility::SwapFont(Label& label, std::span<const FontSwap> map) {
    if (!label.font) {
        WarnMissing(label, "font");
        return;
    }
    const auto swap = std::ranges::find(map, label.font->Name(), &FontSwap::font);
    if (swap == map.end()) return;
    try {
        // The font is assigned only once loading has succeeded. On a ContentError the label keeps
        // its old font, and the extras below are skipped.
        label.font = Assets().Load<Font>(fmt::format("Fonts/Dyslexic/{}", swap->replacement));
    } catch (const ContentError& error) {
        WarnMissing(label, fmt::format("font ({})", error.what()));
        return;
    }
    if (swap->also == FontSwap::Also::SetBold) label.bold = true;
    if (swap->also == FontSwap::Also::Log) Log::Info("ok qui bold... {}", label.text);
}
