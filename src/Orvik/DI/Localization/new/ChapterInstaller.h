/*
 * Creates one ChapterManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/ChapterManager.h"

namespace Orvik::Localization {

class ChapterInstaller final : public TableInstaller<ChapterManager> {};

}  // namespace Orvik::Localization
