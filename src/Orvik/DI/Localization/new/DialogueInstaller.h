/*
 * Creates one DialogueManager with the initial language and binds it by its type.
 */
#pragma once

#include "Orvik/DI/Localization/TableInstaller.h"
#include "Orvik/Localization/DialogueManager.h"

namespace Orvik::Localization {

class DialogueInstaller final : public TableInstaller<DialogueManager> {};

}  // namespace Orvik::Localization
