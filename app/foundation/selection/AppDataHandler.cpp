// app/foundation/selection/AppDataHandler.cpp
#include "app/foundation/selection/AppDataHandler.h"

namespace AppShell {

// Repeats the starting values from the header; a field added there needs its line here.
void AppDataHandler::Reset() {
    SCROLL_POS = {0, 0};
    CATEGORY_SCROLL_POS = {0, 0};
    PREVIOUS_SCENE.clear();
}

}  // namespace AppShell
