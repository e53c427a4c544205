/*
 * Puts the SOURCE_FOLDER or BUILD_FOLDER literal before the relative path.
 */
#include "Support/Paths.h"

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

std::string BuildPath(const std::string& relative) {
    return BUILD_FOLDER "/" + relative;
}
