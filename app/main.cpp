/*
 * Hands the content's registration function and first scene to the engine and returns RunApp's
 * result as the exit code.
 */
#include "content/Content.h"
#include "engine/host/App.h"
#ifdef ZORBEL_HAS_WINDOW
#include "engine/host/window/WindowedHost.h"
#endif

int main(int argc, char** argv) {
#ifdef ZORBEL_HAS_WINDOW
    // Set ahead of RunApp so the windowed runner is in place when the app starts.
    engine::SetWindowedRunner(&engine::RunWindowed);
#endif
    engine::AppDefinition app;
    app.registerContent = content::RegisterAll;
    app.firstScene = content::FirstScene;
    return engine::RunApp(argc, argv, app);
}
