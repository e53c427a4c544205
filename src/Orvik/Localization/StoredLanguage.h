#pragma once

#include <string>

// The player's choice of language, as a code: "it" or "en".
namespace Orvik::Localization::StoredLanguage {

// Before any choice, Italian on an Italian device and English on any other. A stored code that is neither, as a
// damaged or edited file may hold, is logged once, and the device's language goes on in its place for the run; the
// stored code is left as it is.
std::string Read();
void Save(const std::string& code);

}  // namespace Orvik::Localization::StoredLanguage
