/*
 * Creates one CardDeckManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/CardDeckManager.h"

namespace Orvik::Localization {

class CardDeckInstaller final : public TableInstaller<CardDeckManager> {};

}  // namespace Orvik::Localization
