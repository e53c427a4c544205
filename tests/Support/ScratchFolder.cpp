/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes whole files
 * there byte for byte, and deletes it at the end.
 */
#include "Support/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "lumenfold-XXXXXX";
    // Replaces the six X in the string itself, so the path is taken afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
}
