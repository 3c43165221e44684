// app/screens/VideoPlayerHandler.h
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace AppShell {

/// Plays one video file of the content folder with the video player on its own entity and then
/// raises onCompleteAction (at the end of every pass when looping). A file that is missing or
/// cannot be decoded raises onErrorAction once instead, so the scene can treat it as the end.
class VideoPlayerHandler : public engine::Behaviour {
public:
    // from the scene content
    std::string videoName;
    bool loop = false;
    engine::Event<> onCompleteAction;
    engine::Event<> onErrorAction;

    VideoPlayerHandler() = default;

    /// <content folder>/<name>, as the player's url.
    static std::string ContentPath(const std::string& name);

    engine::VideoPlayer* player() const { return _videoPlayer.get(); }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Fresh<engine::Ref<engine::VideoPlayer>> _videoPlayer;
    engine::Fresh<engine::Subscription> _end, _error;
};

}  // namespace AppShell
