// app/framework/TestingPluginHandler.h
#pragma once
#include "engine/core/Behaviour.h"

namespace VazeDuzOzadiv {

/// A developer's screen for trying the framework's panels; its scene binds each operation to a
/// button. Everything goes through the facade.
class TestingPluginHandler : public engine::Behaviour {
public:
    TestingPluginHandler() = default;

    void OpenParentalGate();
    void ShowSettings();
    void ShowPopUpWithNoButton();
    void ShowPopUpWithSingleButton();
    void ShowPopUpWithDoubleButton();
};

}  // namespace VazeDuzOzadiv
