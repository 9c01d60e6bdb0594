/*
 * Scans the text once, tracking bracket depth and string state, with no recursion or allocation.
 */
#include "engine/storage/JsonNesting.h"

bool JsonNesting::IsWithinLimit(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With kLimit at 64, the 64th open bracket passes and the 65th ends the scan at once.
            if (++depth > kLimit)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}
