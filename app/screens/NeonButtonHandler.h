// app/screens/NeonButtonHandler.h
#pragma once
#include "app/screens/ButtonHandler.h"

namespace AppShell {

/// A page of the glow selection screen: a coloring selection page in every way.
class NeonButtonHandler : public ButtonHandler {
public:
    NeonButtonHandler() = default;
};

}  // namespace AppShell
