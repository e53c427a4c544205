/*
 * Has the shared table loader fill the injected LocalizationManager; an unset Italian asset is
 * logged as "no localization fileITA set".
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/LocalizationManager.h"

namespace Lumenfold {

class LocalLocalizationLoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::LocalizationManager> {
public:
    LocalLocalizationLoader() : LoaderOf("localization") {}
};

using LocalLocalizationLoaderEvent = Event<Ref<LocalLocalizationLoader>>;

}  // namespace Lumenfold
