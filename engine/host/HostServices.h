// What both hosts do around the frame loop: apply the command line to the services (data
// folder, settings, offline, sound) at start, and save what the app keeps at a clean quit.
#pragma once
#include "engine/host/CommandLine.h"

namespace engine::HostServices {

void Begin(const HostOptions& options);
/// The terminal's share of the log: warnings and errors, every line with --verbose, none with
/// --quiet. Begin applies it too.
void ApplyLogOptions(const HostOptions& options);
void End();

}  // namespace engine::HostServices
