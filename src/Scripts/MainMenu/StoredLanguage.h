#pragma once

#include <string>

// The player's choice of language, as a code: "it" or "en".
namespace StoredLanguage {

// Before any choice, Italian on an Italian device and English on any other.
std::string Read();
void Save(const std::string& code);

}  // namespace StoredLanguage
