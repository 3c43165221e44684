// coloring/VoskBase/GameTemplates/Coloring/Scripts/ToolParticles.h
// The tool particle effect a press on a part starts and its release stops. The controller's
// class-wide Instance may be empty (a page without the effect); then nothing happens.
#pragma once

namespace VoskBase::Core::GameTemplates::Coloring {

void StartToolParticles();
void StopToolParticles();

}  // namespace VoskBase::Core::GameTemplates::Coloring
