/*
 * Creates one LocalizationManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/LocalizationManager.h"

namespace Orvik::Localization {

class LocalizationInstaller final : public TableInstaller<LocalizationManager> {};

}  // namespace Orvik::Localization
