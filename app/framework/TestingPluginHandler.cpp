// app/framework/TestingPluginHandler.cpp
#include "app/framework/TestingPluginHandler.h"
#include "app/framework/PluginManager.h"
#include "engine/core/Log.h"

namespace VazeDuzOzadiv {
namespace {
// Drives the facade's panels with fixed texts and callbacks that only log, so they can be tried by
// hand. Each operation fetches the facade anew through this helper, and without one it does
// nothing beyond the warning.
PluginManager* Facade() {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) engine::Log::Warning("TestingPluginHandler: no framework to try");
    return pm;
}
}  // namespace

void TestingPluginHandler::OpenParentalGate() {
    // The log line shows that the gate ran the callback it was given.
    if (PluginManager* pm = Facade()) pm->ShowParentalGate([] { engine::Log::Info("After access"); });
}

void TestingPluginHandler::ShowSettings() {
    if (PluginManager* pm = Facade()) pm->ShowSettings();
}

void TestingPluginHandler::ShowPopUpWithNoButton() {
    // Takes no callback, and nothing in this class closes the popup again.
    if (PluginManager* pm = Facade()) pm->ShowPopUpWithNoButton("Please wait..", "Processing your request");
}

void TestingPluginHandler::ShowPopUpWithSingleButton() {
    if (PluginManager* pm = Facade())
        pm->ShowPopUpWithSingleButton("Success", "Your request was completed successfully.", "Continue",
                                      [] { engine::Log::Info("Button clicked!!!"); });
}

void TestingPluginHandler::ShowPopUpWithDoubleButton() {
    // Each label is followed by its own callback, so the log tells which of the two buttons was
    // pressed.
    if (PluginManager* pm = Facade())
        pm->ShowPopUpWithDoubleButton("Notice", "New update available", "Download",
                                      [] { engine::Log::Info("Download Clicked"); }, "Cancel",
                                      [] { engine::Log::Info("Cancel Clicked"); });
}

}  // namespace VazeDuzOzadiv
