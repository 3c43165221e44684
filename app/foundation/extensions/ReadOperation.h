// app/foundation/extensions/ReadOperation.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Library::Extensions {

/// One asynchronous read of a stored text, used once: made by StorageManager::Read, given its
/// action, started on a component, complete after its one read.
///
/// The read: a text StorageManager::ReadNow finds (the writable root, then the built-in text
/// assets) is taken at once; else the file under the writable root when it exists there, else
/// under the read-only root. A root that is a URL is fetched with a web GET, and the routine
/// waits for it; a failed request leaves the default data. A local file that is missing or
/// cannot be read leaves the default data too, with a warning. The action always runs once,
/// with data, as the read ends.
///
/// A started read keeps its operation alive until it ends (when a shared_ptr owns it, as
/// StorageManager::Read makes it); it ends early (with no action) when
/// its component's entity goes, and a web request in flight is then dropped.
class ReadOperation : public std::enable_shared_from_this<ReadOperation> {
public:
    using Action = std::function<void(const std::string&)>;

    std::string file;
    std::string data;

    ReadOperation(std::string file, std::string defaultData);

    bool isComplete() const { return _isComplete; }

    /// Sets the completion action; returns this operation for chained calls.
    ReadOperation& OnComplete(Action action);
    /// Starts Read as a timed routine on the component.
    ReadOperation& Start(engine::Behaviour* component);
    engine::Routine Read();

private:
    static engine::Routine Reading(std::shared_ptr<ReadOperation> keep, ReadOperation* self);
    void Finish();

    bool _isComplete = false;
    Action _onComplete;
};

}  // namespace Library::Extensions
