/*
 * Lays the children out from a running index that advances just for those it places, so a skipped
 * child leaves no gap in the grid.
 */
#include "content/ui/FixedGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void FixedGrid::LateUpdate()
{
    const int perRow = std::max(columns, 1);
    int index = 0;
    for (Transform* child : transform().children()) {
        auto* cell = dynamic_cast<RectTransform*>(child);
        if (cell == nullptr || child->gameObject().IsDestroyRequested())
            continue;
        cell->SetAnchorMin({0, 1});
        cell->SetAnchorMax({0, 1});
        cell->SetPivot({0, 1});
        cell->SetSizeDelta(cellSize);
        const int column = index % perRow;
        const int row = index / perRow;
        // Anchor and pivot are at the top left, so rows go down in negative y. With 2 columns,
        // cells of 435 x 195 and spacing 10, index 3 is column 1, row 1, at (445, -205).
        cell->SetAnchoredPosition({column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)});
        ++index;
    }
}
