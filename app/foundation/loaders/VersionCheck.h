// app/foundation/loaders/VersionCheck.h
#pragma once
#include "engine/core/Behaviour.h"

namespace _ZorbelColoring::_MainApp::Scripts::Common {

/// A marker scenes may carry; it does nothing.
class VersionCheck : public engine::Behaviour {
public:
    VersionCheck() = default;
};

}  // namespace _ZorbelColoring::_MainApp::Scripts::Common
