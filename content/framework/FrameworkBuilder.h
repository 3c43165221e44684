// content/framework/FrameworkBuilder.h
#pragma once
#include "engine/core/Entity.h"

namespace content {

/// Builds the persistent framework entity of the first scene: the facade with its six handlers,
/// the overlay canvas with its panels, the transition overlay, the shared back button, and the
/// analytics, ads and banner objects. Loading the first scene again builds a second set, which
/// removes itself at creation, so the first set stays.
engine::Entity* BuildFrameworkEntity();

}  // namespace content
