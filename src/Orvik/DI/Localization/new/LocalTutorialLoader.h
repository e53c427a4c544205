/*
 * Has the shared table loader fill the injected TutorialManager from its two language assets.
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/TutorialManager.h"

namespace Tutorial {

class LocalTutorialLoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::TutorialManager> {
public:
    // Kept as a view, which a literal outlives.
    LocalTutorialLoader() : LoaderOf("Tutorial") {}
};

using LocalTutorialLoaderEvent = Event<Ref<LocalTutorialLoader>>;

}  // namespace Tutorial
