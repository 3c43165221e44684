// toolkit/pluginmanager/PluginToolsManager.h
// A marker the scene places on the toolkit's tools object; it holds nothing and does nothing.
#pragma once
#include "engine/core/Behaviour.h"

namespace Tervane::PluginManager {

class PluginToolsManager : public engine::Behaviour {};

}  // namespace Tervane::PluginManager
