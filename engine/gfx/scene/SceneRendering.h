// The per-frame camera pass and its composition rule.
//
// Every frame, in the Render phase, the enabled cameras on active entities render in depth order
// (lower first; equal depths in scene order), each into its target and each followed by the
// OnPostRender hooks of the enabled components on its entity.
//
// Composition rule: a screen where nothing changed is not composited again. The cameras that
// draw into one target form its group; a group is drawn again, all of it, only when
//   - anything its cameras' pictures depend on changed: camera settings and transforms, the target
//     and its size, each drawn renderer's transform version, fields, sprite, mesh data,
//     materials (every property) and the pixels of every texture they read (by content version),
//     lights, particles still alive or emitting, trail points; or
//   - the target's pixels are not what the group left there (something else drew into it).
// Otherwise the group's cameras are skipped with their post-render hooks, and the target keeps
// what it shows. The window's group is the first layer of the window's frame and follows its
// rule (WindowFrame.h): the canvases drawn over it count as inputs too. lastFrame() tells whether
// a camera drew into the window. Code whose pictures depend on something the rule cannot see (a
// custom fragment program reading its own state, a post-render hook that must run) calls
// Invalidate(). Camera::Render draws at once, whatever the rule says.
#pragma once

namespace engine {

class SceneRendering {
public:
    struct FrameStats {
        int camerasRendered = 0;
        int camerasSkipped = 0;
        /// A camera group drew into the window's frame this frame.
        bool windowComposed = false;
    };

    /// Renders every camera as above; the render pass calls it each frame.
    static void RenderAll();
    static const FrameStats& lastFrame();
    /// Makes every camera render on the next frame.
    static void Invalidate();
    /// Off renders every camera every frame (on by default).
    static inline bool skipUnchangedFrames = true;
    /// Forgets what every target held (tests, the host after a resize).
    static void Reset();
};

}  // namespace engine
