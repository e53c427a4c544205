#pragma once

#include <string>

// Absolute paths of files in the checkout and in the build folder.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);
