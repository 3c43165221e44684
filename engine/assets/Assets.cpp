#include "engine/assets/Assets.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <unordered_map>
#include "engine/core/Guard.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {
struct RegisteredLoader {
    Assets::detail::ErasedLoader load;
    Assets::LoadThread thread = Assets::LoadThread::Main;
};
std::unordered_map<std::type_index, RegisteredLoader>& Loaders() {
    static std::unordered_map<std::type_index, RegisteredLoader> m;
    return m;
}
struct Scheduled {
    int64_t frame;
    std::function<void()> fn;
};
std::vector<Scheduled>& Queue() {
    static std::vector<Scheduled> q;
    return q;
}
bool g_installed = false;
// Loads still waiting for their frame belong to the run that asked for them.
const ResetEntry reset{"assets.pending", ResetPhase::Services, [] { Queue().clear(); }};

// A failed load, known by the asset kind and the file as it was when it failed (its size and
// time of change), so a file put right is read again.
using FailureKey = std::tuple<std::type_index, std::string, std::uintmax_t, int64_t>;
std::mutex g_failedMutex;
std::map<FailureKey, std::string> g_failed;

FailureKey KeyOf(std::type_index type, const std::filesystem::path& file) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) size = static_cast<std::uintmax_t>(-1);
    auto changed = std::filesystem::last_write_time(file, ec);
    int64_t when = ec ? 0 : static_cast<int64_t>(changed.time_since_epoch().count());
    return {type, file.string(), size, when};
}

// A few threads that decode the files of list loads, first asked first served. They live for
// the whole run and are left to the OS at exit, as joining threads from static destructors can
// hang. At least two, so a list overlaps its reads even on a small machine.
class DecodeWorkers {
public:
    static DecodeWorkers& Get() {
        static DecodeWorkers* workers = new DecodeWorkers(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4));
        return *workers;
    }
    /// job must not throw.
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(_m);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    explicit DecodeWorkers(int threads) {
        for (int i = 0; i < threads; ++i) std::thread([this] { Loop(); }).detach();
    }
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_m);
                _wake.wait(lock, [this] { return !_jobs.empty(); });
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }
    std::mutex _m;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
};

// One load's outcome, logged by whoever gives it to the app.
struct Decoded {
    std::shared_ptr<void> asset;
    std::string error;
    bool firstFailure = false;  // the run's first failure of this file as it is: log it
};

Decoded Decode(std::type_index type, const AssetLocation& loc, const Assets::detail::ErasedLoader* loader);

void LogFailure(const AssetLocation& loc, const std::string& error) {
    Log::Error(Str("failed to load asset '", loc.address, "': ", error));
}

// Runs then on the main thread on the first frame from the next on that finds ready() true.
void PollUntil(std::function<bool()> ready, std::function<void()> then) {
    // The queue holds the poll, which knows itself only weakly.
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = poll;
    *poll = [self, ready = std::move(ready), then = std::move(then)] {
        if (!ready()) {
            if (auto again = self.lock()) Assets::detail::Schedule([again] { (*again)(); });
            return;
        }
        then();
    };
    Assets::detail::Schedule([poll] { (*poll)(); });
}

void RunDue() {
    auto& q = Queue();
    std::vector<Scheduled> due;
    std::erase_if(q, [&](Scheduled& s) {
        if (s.frame < Time::frameCount) { due.push_back(std::move(s)); return true; }
        return false;
    });
    for (auto& s : due) s.fn();
}
}  // namespace

void Assets::detail::RegisterErased(std::type_index type, ErasedLoader loader, LoadThread thread) {
    Loaders()[type] = {std::move(loader), thread};
}

const Assets::detail::ErasedLoader* Assets::detail::FindLoader(std::type_index type) {
    auto it = Loaders().find(type);
    return it == Loaders().end() ? nullptr : &it->second.load;
}

bool Assets::detail::LoadsOnWorker(std::type_index type) {
    Install();
    auto it = Loaders().find(type);
    return it != Loaders().end() && it->second.thread == LoadThread::Worker;
}

void Assets::detail::LoadOnWorker(std::type_index type, const AssetLocation& loc,
                                  std::function<void(std::shared_ptr<void>, const std::string&)> done) {
    if (Time::simulatedClock) {
        // Frames there take no real time, so a worker would only overlap the decode with the
        // frame's own work, memory included: it runs where a main-thread kind's would.
        Schedule([type, loc, done = std::move(done)] {
            std::string error;
            std::shared_ptr<void> asset = Load(type, loc, error);
            done(std::move(asset), error);
        });
        return;
    }
    struct Result {
        std::shared_ptr<void> asset;
        std::string error;
    };
    // The worker owns nothing but the location and its result; the main thread takes the result
    // once the future says it is there.
    auto future = std::make_shared<std::future<Result>>(std::async(std::launch::async, [type, loc] {
        Result r;
        if (std::exception_ptr thrown = Capture([&] { r.asset = Load(type, loc, r.error); })) {
            r.asset = nullptr;
            r.error = ErrorText(thrown);
            LogFailure(loc, r.error);
        }
        return r;
    }));
    // Looked at once a frame.
    PollUntil([future] { return future->wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
              [future, done = std::move(done)] {
                  Result r = future->get();
                  done(std::move(r.asset), r.error);
              });
}

bool Assets::detail::DecodesOffMainThread(std::type_index type) {
    Install();
    auto it = Loaders().find(type);
    return it != Loaders().end() && it->second.thread != LoadThread::Main;
}

void Assets::detail::LoadListOnWorkers(std::type_index type, std::vector<AssetLocation> locs,
                                       std::function<void(std::vector<std::shared_ptr<void>>, const std::string&)> done) {
    // The workers write only their own slot; the main thread reads the slots once all are in.
    struct List {
        std::vector<AssetLocation> locs;
        std::vector<Decoded> out;
        std::atomic<size_t> left{0};
        std::mutex m;
        std::condition_variable allIn;
    };
    auto list = std::make_shared<List>();
    // Taken here, so a worker never reads the registry while the main thread may change it.
    const ErasedLoader* found = FindLoader(type);
    auto loader = found ? std::make_shared<const ErasedLoader>(*found) : nullptr;
    list->out.resize(locs.size());
    list->left = locs.size();
    list->locs = std::move(locs);
    auto start = [type, list, loader] {
        for (size_t i = 0; i < list->locs.size(); ++i) {
            DecodeWorkers::Get().Post([type, list, loader, i] {
                Decoded& d = list->out[i];
                if (std::exception_ptr thrown = Capture([&] { d = Decode(type, list->locs[i], loader.get()); })) {
                    d = {nullptr, ErrorText(thrown), true};
                }
                std::lock_guard lock(list->m);
                if (list->left.fetch_sub(1) == 1) list->allIn.notify_all();
            });
        }
    };
    auto finish = [list, done = std::move(done)] {
        std::vector<std::shared_ptr<void>> assets;
        std::string error;
        for (size_t i = 0; i < list->out.size(); ++i) {
            Decoded& d = list->out[i];
            if (d.firstFailure) LogFailure(list->locs[i], d.error);
            if (!d.asset) error = d.error;
            assets.push_back(std::move(d.asset));
        }
        if (!error.empty()) assets.clear();
        done(std::move(assets), error);
    };
    if (Time::simulatedClock) {
        // Frames there take no real time: the frame after the request decodes the list, on the
        // workers, and completes it.
        Schedule([start, list, finish] {
            start();
            std::unique_lock lock(list->m);
            list->allIn.wait(lock, [&] { return list->left == 0; });
            lock.unlock();
            finish();
        });
        return;
    }
    start();
    PollUntil([list] { return list->left == 0; }, finish);
}

namespace {
Decoded Decode(std::type_index type, const AssetLocation& loc, const Assets::detail::ErasedLoader* loader) {
    Decoded d;
    {
        // Files are looked at only once something has failed: a run without failures pays nothing.
        std::lock_guard lock(g_failedMutex);
        if (!g_failed.empty()) {
            if (auto it = g_failed.find(KeyOf(type, loc.file)); it != g_failed.end()) {
                d.error = it->second;
                return d;
            }
        }
    }
    if (!loader) d.error = "no loader for this asset kind";
    else d.asset = (*loader)(loc, d.error);
    if (d.asset) {
        d.error.clear();
        return d;
    }
    if (d.error.empty()) d.error = "the loader gave nothing";
    FailureKey key = KeyOf(type, loc.file);
    std::lock_guard lock(g_failedMutex);
    // Two loads of one bad file side by side both fail, but only one logs.
    d.firstFailure = g_failed.emplace(std::move(key), d.error).second;
    return d;
}
}  // namespace

std::shared_ptr<void> Assets::detail::Load(std::type_index type, const AssetLocation& loc, std::string& error) {
    Install();
    Decoded d = Decode(type, loc, FindLoader(type));
    error = d.error;
    if (d.firstFailure) LogFailure(loc, d.error);
    return std::move(d.asset);
}

void Assets::detail::Schedule(std::function<void()> fn) {
    Install();
    Queue().push_back({Time::frameCount, std::move(fn)});
}

void Assets::Install() {
    if (g_installed) return;
    g_installed = true;
    World::AddSystem(Phase::Input, RunDue, 100);
    RegisterLoader<TextAsset>([](const AssetLocation& l, std::string& err) -> std::shared_ptr<TextAsset> {
        auto t = ReadTextFile(l.file);
        if (!t) { err = "cannot read " + l.file.string(); return nullptr; }
        return std::make_shared<TextAsset>(TextAsset{l.name(), std::move(*t)});
    });
    RegisterLoader<TemplateAsset>([](const AssetLocation& l, std::string& err) -> std::shared_ptr<TemplateAsset> {
        // The file names the builder's key; an empty file means the asset's own name.
        auto t = ReadTextFile(l.file);
        if (!t) { err = "cannot read " + l.file.string(); return nullptr; }
        std::string key = *t;
        key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == '\n' || c == '\r' || c == ' '; }), key.end());
        if (key.empty()) key = l.name();
        if (!Templates::Exists(key)) { err = "no template registered as " + key; return nullptr; }
        return std::make_shared<TemplateAsset>(TemplateAsset{l.name(), key});
    });
    RegisterLoader<VideoAsset>([](const AssetLocation& l, std::string& err) -> std::shared_ptr<VideoAsset> {
        if (!std::filesystem::exists(l.file)) { err = "missing " + l.file.string(); return nullptr; }
        return std::make_shared<VideoAsset>(VideoAsset{l.name(), l.file});
    });
}

AssetHandle<std::vector<AssetLocation>> Assets::LoadResourceLocationsAsync(const std::string& label, const std::string& kind) {
    auto op = std::make_shared<AssetOperation<std::vector<AssetLocation>>>();
    detail::Schedule([op, label, kind] {
        op->result = Catalog::ByLabel(label, kind);
        op->status = AsyncStatus::Succeeded;
        op->Complete();
    });
    return AssetHandle<std::vector<AssetLocation>>(op);
}

std::optional<std::filesystem::path> Resources::Find(const std::string& path) {
    std::filesystem::path root = Paths::ContentFolder() / "Resources";
    auto base = Paths::ResolveInside(root, path);
    if (!base) return std::nullopt;
    std::filesystem::path dir = base->parent_path();
    std::string stem = base->filename().string();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::vector<std::filesystem::path> hits;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().stem().string() == stem) hits.push_back(e.path());
    if (hits.empty()) return std::nullopt;
    std::sort(hits.begin(), hits.end());
    return hits.front();
}

std::vector<std::filesystem::path> Resources::FindAll(const std::string& folder) {
    std::vector<std::filesystem::path> out;
    std::filesystem::path root = Paths::ContentFolder() / "Resources";
    auto dir = Paths::ResolveInside(root, folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return out;
    for (auto& e : std::filesystem::directory_iterator(*dir, ec))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.filename().string() < b.filename().string(); });
    return out;
}

}  // namespace engine
