/*
 * Numbers records by first position, comparing pointers rather than contents: equal but separate
 * records get different ids, and empty entries still use up an index.
 */
#include "kit/core/scriptables/InventoryDatabase.h"

#include <algorithm>

namespace Gaitwerk::Core::Scriptables {

void InventoryDatabase::Reseed()
{
    for (const std::shared_ptr<Item>& item : itemDatabase) {
        if (!item)
            continue;
        const auto first = std::find(itemDatabase.begin(), itemDatabase.end(), item);
        item->id = static_cast<int>(first - itemDatabase.begin());
    }
}

} // namespace Gaitwerk::Core::Scriptables
