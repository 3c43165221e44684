// content/framework/OverlayBuilder.h
#pragma once

namespace engine {
class Entity;
}

namespace content {

/// Builds the framework's overlay canvas under the framework entity (so it is kept across scenes):
/// the dimming backdrop, the pop-up dialog, the parental gate, the settings panel and, on top,
/// the touch blocker. Adds CommonCanvasHandler to the canvas and fills the fields of the
/// TouchBlockHandler, PopUpDialogHandler, ParentalGateHandler and SettingsHandler on the framework
/// entity, adding any that are missing. Returns the canvas entity.
engine::Entity* BuildOverlayCanvas(engine::Entity* framework);

}  // namespace content
