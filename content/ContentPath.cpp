/*
 * Takes resource names from paths by string search alone.
 */
#include "content/ContentPath.h"

std::string ContentPath::LastSegment(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    // "fish_1" returns whole; "Fish/" returns an empty string.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
