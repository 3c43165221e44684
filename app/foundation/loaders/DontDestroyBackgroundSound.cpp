/*
 * Passes each created object to KeepFirst together with the shared instance reference.
 */
#include "app/foundation/loaders/DontDestroyBackgroundSound.h"
#include "app/foundation/loaders/KeepFirst.h"

namespace AppShell {

void DontDestroyBackgroundSound::OnCreated() { KeepFirst(instance, this); }

}  // namespace AppShell
