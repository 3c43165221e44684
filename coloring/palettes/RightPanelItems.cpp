#include "coloring/palettes/RightPanelItems.h"
