// app/screens/CategoryData.h
#pragma once
#include "app/foundation/selection/Category.h"
#include "engine/core/Color.h"

namespace AppShell {

/// One tab of a category selection screen: its category and the colour the screen takes on
/// while that tab is centred.
struct CategoryData {
    Category category{};
    engine::Color color{1, 1, 1, 1};
};

}  // namespace AppShell
