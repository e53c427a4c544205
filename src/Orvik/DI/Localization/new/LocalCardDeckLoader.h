/*
 * Has the shared table loader fill the injected CardDeckManager from the Italian and then the
 * English asset.
 */
#pragma once

#include "Orvik/DI/Localization/TableLoader.h"
#include "Orvik/Localization/CardDeckManager.h"

namespace CardDeck {

class LocalCardDeckLoader final : public Orvik::Localization::LoaderOf<Orvik::Localization::CardDeckManager> {
public:
    // The base keeps only a view of this name, so it must be a literal or outlive the loader.
    LocalCardDeckLoader() : LoaderOf("CardDeck") {}
};

using LocalCardDeckLoaderEvent = Event<Ref<LocalCardDeckLoader>>;

}  // namespace CardDeck
