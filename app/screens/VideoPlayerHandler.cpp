// app/screens/VideoPlayerHandler.cpp
#include "app/screens/VideoPlayerHandler.h"
#include <filesystem>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace AppShell {

// Joins the two with the platform's own separator, so name should not start with one.
// SplashScreenHandler uses it for the promo clip as well.
std::string VideoPlayerHandler::ContentPath(const std::string& name) {
    const std::string folder = engine::Paths::ContentFolder().string();
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    return engine::Str(folder, separator, name);
}

void VideoPlayerHandler::OnFirstFrame() {
    _videoPlayer = entity()->GetComponent<engine::VideoPlayer>();
    if (!_videoPlayer) {
        engine::Log::Error(engine::Str("VideoPlayerHandler on '", entity()->name(), "' has no video player"));
        // Raised here too, so a scene waiting for the video to end or fail is not left hanging.
        onErrorAction.Raise();
        return;
    }
    _videoPlayer->SetLooping(loop);
    // Both handlers are attached before the url is set and playback starts, so an early failure is
    // not missed.
    _end = _videoPlayer->loopPointReached.Add([this](engine::VideoPlayer*) { onCompleteAction.Raise(); });
    _error = _videoPlayer->errorReceived.Add([this](engine::VideoPlayer*, std::string message) {
        engine::Log::Warning(engine::Str("Video '", videoName, "' cannot play: ", message));
        onErrorAction.Raise();
    });
    _videoPlayer->SetUrl(ContentPath(videoName));
    _videoPlayer->Play();
}

// The handlers capture this object, so they must be detached before it goes away.
void VideoPlayerHandler::OnDestroyed() {
    _end.Remove();
    _error.Remove();
}

}  // namespace AppShell
