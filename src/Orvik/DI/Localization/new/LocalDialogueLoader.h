/*
 * Has the shared table loader fill the injected DialogueManager from its two language assets.
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/DialogueManager.h"

namespace Lumenfold {

class LocalDialogueLoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::DialogueManager> {
public:
    // Kept as a view, which a literal outlives.
    LocalDialogueLoader() : LoaderOf("Dialogue") {}
};

using LocalDialogueLoaderEvent = Event<Ref<LocalDialogueLoader>>;

}  // namespace Lumenfold
