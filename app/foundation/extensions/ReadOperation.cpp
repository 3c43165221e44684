// app/foundation/extensions/ReadOperation.cpp
#include "app/foundation/extensions/ReadOperation.h"
#include <optional>
#include "app/foundation/extensions/StorageManager.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/storage/AtomicFile.h"

namespace Library::Extensions {
namespace {

// Drops a web request whose routine ends before it does, so its answer never reaches a freed
// routine frame.
struct RequestInFlight {
    engine::HttpHandle handle;
    ~RequestInFlight() {
        if (handle) handle->Abort();
    }
};

}  // namespace

ReadOperation::ReadOperation(std::string file_, std::string defaultData)
    : file(std::move(file_)), data(std::move(defaultData)) {}

ReadOperation& ReadOperation::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

ReadOperation& ReadOperation::Start(engine::Behaviour* component) {
    if (!component) {
        engine::Log::Error(engine::Str("ReadOperation: no component to read ", file, " on"));
        return *this;
    }
    component->StartRoutine(Read());
    return *this;
}

engine::Routine ReadOperation::Read() { return Reading(weak_from_this().lock(), this); }

void ReadOperation::Finish() {
    _isComplete = true;
    if (_onComplete) _onComplete(data);
}

engine::Routine ReadOperation::Reading(std::shared_ptr<ReadOperation> keep, ReadOperation* self) {
    (void)keep;  // held by the routine's frame for as long as the read runs
    if (auto text = StorageManager::ReadNow(self->file)) {
        self->data = std::move(*text);
        self->Finish();
        co_return;
    }
    std::optional<std::string> found = StorageManager::StoredFile(self->file);
    if (!found) found = StorageManager::ShippedFile(self->file);
    if (!found) {  // a path that leaves both roots (logged): nothing to read
        self->Finish();
        co_return;
    }
    const std::string path = std::move(*found);
    if (path.find("://") == std::string::npos) {
        if (auto text = engine::ReadTextFile(path)) self->data = std::move(*text);
        else engine::Log::Warning(engine::Str("ReadOperation: no file at ", path));
        self->Finish();
        co_return;
    }
    std::optional<engine::HttpResult> answer;
    RequestInFlight request{engine::Http::GetText(path, [&answer](const engine::HttpResult& r) { answer = r; })};
    co_await engine::Until([&answer] { return answer.has_value(); });
    request.handle.reset();
    if (answer->success) self->data = answer->body;
    else engine::Log::Warning(engine::Str("ReadOperation: ", path, ": ", answer->error));
    self->Finish();
}

}  // namespace Library::Extensions
