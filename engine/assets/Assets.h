// Asynchronous asset loading by address, label and location, resources by path, and the loaders
// each asset kind registers.
//
// - A handle is valid or invalid (empty). A valid handle completes on a later frame, on the main
//   thread, with status Succeeded or Failed; a missing or undecodable file fails it with a
//   logged error.
// - A failed load is remembered for the run, for as long as its file stays as it was: loading
//   it again, by any road, fails at once with the same error and logs nothing more, so a bad
//   file costs one decode and one log line however often the screens ask for it.
// - Loaded assets are named without the extension ("Assets/Sprites/Cat.png" gives "Cat").
// - Resolving a label (LoadResourceLocationsAsync) takes at least one frame.
// - A list load gives its results in the order of its locations, duplicates kept; it fails as a
//   whole when any of them fails.
// - A kind registered to load on a worker (long decodes: sounds) is decoded on its own thread
//   from the moment it is asked for, and still completes on the main thread, on the first frame
//   after the request that finds it decoded. On the simulated clock (the headless host) it loads
//   as a main-thread kind does, on the frame after the request. Loads at once (LoadNow) stay on
//   the calling thread.
// - A list load of a kind that may decode off the main thread (Worker or Any) shares its files
//   out over the engine's decode workers from the moment it is asked for, and completes on the
//   main thread on the first frame after the request that finds them all decoded; its failures
//   are logged there, in the list's order. On the simulated clock the frame after the request
//   shares them out and waits for them, so the list completes on that frame as it always has.
//   A list of a main-thread kind loads on the main thread, on the frame after the request.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>
#include "engine/assets/Catalog.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

template <class R>
class AssetOperation : public AsyncOperation {
public:
    AsyncStatus status = AsyncStatus::None;
    R result{};
    std::string error;
};

/// Handle of an asynchronous load; copies share the operation.
template <class R>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation<R>> op) : _op(std::move(op)) {}
    bool IsValid() const { return _op != nullptr; }
    bool IsDone() const { return _op && _op->isDone(); }
    AsyncStatus Status() const { return _op ? _op->status : AsyncStatus::None; }
    float PercentComplete() const { return _op ? _op->progress() : 0.0f; }
    /// The loaded asset(s); empty until succeeded.
    const R& Result() const { static const R none{}; return _op ? _op->result : none; }
    const std::string& Error() const { static const std::string none; return _op ? _op->error : none; }
    /// Runs fn with this handle on the main thread when done (at once if it is).
    void Completed(std::function<void(const AssetHandle&)> fn) const {
        if (!_op) return;
        // A weak link, so an operation that never completes does not keep itself alive.
        std::weak_ptr<AssetOperation<R>> weak = _op;
        _op->OnCompleted([weak, fn = std::move(fn)](AsyncOperation&) {
            if (auto op = weak.lock()) fn(AssetHandle(op));
        });
    }
    /// Lets go of the result; the handle becomes invalid.
    void Release() { _op.reset(); }
    /// For co_await in routines.
    std::shared_ptr<AsyncOperation> operation() const { return _op; }
    operator std::shared_ptr<AsyncOperation>() const { return _op; }

private:
    std::shared_ptr<AssetOperation<R>> _op;
};

template <class T> using AssetPtr = std::shared_ptr<T>;

/// Plain text or bytes shipped with the app ("Json" label).
struct TextAsset {
    std::string name;
    std::string text;
    const std::string& bytes() const { return text; }
};

/// A template shipped with the app ("GamePrefabs" label): the key of a registered builder.
struct TemplateAsset {
    std::string name;
    std::string key;
};

/// A video shipped with the app: its file.
struct VideoAsset {
    std::string name;
    std::filesystem::path file;
};

namespace Assets {

/// Turns a location's file into an asset of type T; returns nullptr (and sets error) on failure.
template <class T>
using Loader = std::function<std::shared_ptr<T>(const AssetLocation&, std::string& error)>;

enum class LoadThread {
    Main,    ///< touches what the main thread owns: loads there
    Worker,  ///< a long decode (sounds): each load on a thread of its own
    Any,     ///< a quick decode that touches nothing but its file and what it makes (pictures):
             ///< a single load on the main thread, a list shared out over the decode workers
};

namespace detail {
using ErasedLoader = std::function<std::shared_ptr<void>(const AssetLocation&, std::string& error)>;
void RegisterErased(std::type_index type, ErasedLoader loader, LoadThread thread = LoadThread::Main);
const ErasedLoader* FindLoader(std::type_index type);
bool LoadsOnWorker(std::type_index type);
/// True when the kind's loader may run off the main thread (Worker or Any).
bool DecodesOffMainThread(std::type_index type);
/// Loads every location on the decode workers; done runs on the main thread with the assets in
/// the locations' order (empty where one failed), as LoadAssetsAsync describes.
void LoadListOnWorkers(std::type_index type, std::vector<AssetLocation> locs,
                       std::function<void(std::vector<std::shared_ptr<void>>, const std::string& error)> done);
/// Runs the loader for type on a worker thread; done runs on the main thread with its result on
/// a later frame, as LoadAssetAsync describes.
void LoadOnWorker(std::type_index type, const AssetLocation& loc,
                  std::function<void(std::shared_ptr<void>, const std::string& error)> done);
/// Runs the loader for type, logging a failure the first time and remembering it.
std::shared_ptr<void> Load(std::type_index type, const AssetLocation& loc, std::string& error);
/// Runs fn on the main thread at the start of a later frame.
void Schedule(std::function<void()> fn);
}  // namespace detail

/// Registers the loader for T (later registrations replace earlier ones). A Worker or Any
/// loader must touch nothing but its file and what it makes.
template <class T>
void RegisterLoader(Loader<T> loader, LoadThread thread = LoadThread::Main) {
    detail::RegisterErased(typeid(T), [loader = std::move(loader)](const AssetLocation& l, std::string& e) {
        return std::static_pointer_cast<void>(loader(l, e));
    }, thread);
}

/// Registers the built-in kinds (text, templates, videos) and the frame hook. Idempotent.
void Install();

/// The locations under a label (of a kind, or any kind when empty), in catalog order.
AssetHandle<std::vector<AssetLocation>> LoadResourceLocationsAsync(const std::string& label, const std::string& kind = {});

/// Loads at once; on failure returns nullptr with the error, already logged (once).
template <class T>
std::shared_ptr<T> LoadNow(const AssetLocation& loc, std::string& error) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), loc, error));
}

template <class T>
AssetHandle<std::shared_ptr<T>> LoadAssetAsync(const AssetLocation& loc) {
    auto op = std::make_shared<AssetOperation<std::shared_ptr<T>>>();
    op->SetProgress(0.1f);
    auto finish = [op](std::shared_ptr<T> result, const std::string& err) {
        op->result = std::move(result);
        if (op->result) {
            op->status = AsyncStatus::Succeeded;
        } else {
            op->status = AsyncStatus::Failed;
            op->error = err;
        }
        op->Complete();
    };
    if (detail::LoadsOnWorker(typeid(T))) {
        detail::LoadOnWorker(typeid(T), loc, [finish](std::shared_ptr<void> a, const std::string& err) {
            finish(std::static_pointer_cast<T>(std::move(a)), err);
        });
    } else {
        detail::Schedule([finish, loc] {
            std::string err;
            auto result = LoadNow<T>(loc, err);
            finish(std::move(result), err);
        });
    }
    return AssetHandle<std::shared_ptr<T>>(op);
}

/// By address; an address the catalog does not list fails its handle on a later frame.
template <class T>
AssetHandle<std::shared_ptr<T>> LoadAssetAsync(const std::string& address) {
    if (auto loc = Catalog::Find(address)) return LoadAssetAsync<T>(*loc);
    auto op = std::make_shared<AssetOperation<std::shared_ptr<T>>>();
    detail::Schedule([op, address] {
        op->status = AsyncStatus::Failed;
        op->error = "not in the catalog";
        Log::Error(Str("failed to load asset '", address, "': not in the catalog"));
        op->Complete();
    });
    return AssetHandle<std::shared_ptr<T>>(op);
}

template <class T>
AssetHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::vector<AssetLocation> locs) {
    auto op = std::make_shared<AssetOperation<std::vector<std::shared_ptr<T>>>>();
    op->SetProgress(0.1f);
    if (detail::DecodesOffMainThread(typeid(T))) {
        detail::LoadListOnWorkers(typeid(T), std::move(locs), [op](std::vector<std::shared_ptr<void>> assets, const std::string& err) {
            op->status = err.empty() ? AsyncStatus::Succeeded : AsyncStatus::Failed;
            op->error = err;
            if (err.empty())
                for (auto& a : assets) op->result.push_back(std::static_pointer_cast<T>(std::move(a)));
            op->Complete();
        });
        return AssetHandle<std::vector<std::shared_ptr<T>>>(op);
    }
    detail::Schedule([op, locs = std::move(locs)] {
        bool ok = true;
        for (auto& loc : locs) {
            std::string err;
            auto a = LoadNow<T>(loc, err);
            if (!a) {
                ok = false;
                op->error = err;
                continue;
            }
            op->result.push_back(std::move(a));
        }
        op->status = ok ? AsyncStatus::Succeeded : AsyncStatus::Failed;
        if (!ok) op->result.clear();
        op->Complete();
    });
    return AssetHandle<std::vector<std::shared_ptr<T>>>(op);
}

}  // namespace Assets

/// Files shipped by path under the content folder's "Resources/", found without extension.
namespace Resources {
/// The file for a path without extension ("Video/Splash" finds "Resources/Video/Splash.mp4").
std::optional<std::filesystem::path> Find(const std::string& pathWithoutExtension);
/// Every file directly in a folder, in name order.
std::vector<std::filesystem::path> FindAll(const std::string& folder);

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    auto f = Find(path);
    if (!f) {
        Log::Error(Str("resource not found: ", path));
        return nullptr;
    }
    AssetLocation loc;
    loc.address = path + f->extension().string();
    loc.file = *f;
    std::string err;
    return Assets::LoadNow<T>(loc, err);
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& f : FindAll(folder)) {
        AssetLocation loc;
        loc.address = folder + "/" + f.filename().string();
        loc.file = f;
        std::string err;
        if (auto a = Assets::LoadNow<T>(loc, err)) out.push_back(std::move(a));
    }
    return out;
}
}  // namespace Resources

}  // namespace engine
