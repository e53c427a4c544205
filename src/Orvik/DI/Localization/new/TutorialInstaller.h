/*
 * Creates one TutorialManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/TutorialManager.h"

namespace Orvik::Localization {

class TutorialInstaller final : public TableInstaller<TutorialManager> {};

}  // namespace Orvik::Localization
