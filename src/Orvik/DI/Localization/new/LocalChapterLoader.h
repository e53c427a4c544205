/*
 * Has the shared table loader fill the injected ChapterManager from its two language assets.
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/ChapterManager.h"

namespace Lumenfold {

class LocalChapterLoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::ChapterManager> {
public:
    // Kept as a view, which a literal outlives.
    LocalChapterLoader() : LoaderOf("Chapter") {}
};

using LocalChapterLoaderEvent = Event<Ref<LocalChapterLoader>>;

}  // namespace Lumenfold
