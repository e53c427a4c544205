/*
 * Has the shared table loader fill the injected UIManager from its two language assets.
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/UIManager.h"

namespace Lumenfold {

class LocalUILoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::UIManager> {
public:
    // Kept as a view, which a literal outlives.
    LocalUILoader() : LoaderOf("UI") {}
};

using LocalUILoaderEvent = Event<Ref<LocalUILoader>>;

}  // namespace Lumenfold
