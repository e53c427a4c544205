/*
 * Creates one UIManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/UIManager.h"

namespace Orvik::Localization {

class UIInstaller final : public TableInstaller<UIManager> {};

}  // namespace Orvik::Localization
