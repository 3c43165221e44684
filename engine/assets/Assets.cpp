#include "engine/assets/Assets.h"
#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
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
            Log::Error(Str("failed to load asset '", loc.address, "': ", r.error));
        }
        return r;
    }));
    // Looked at once a frame; the queue holds the poll, which knows itself only weakly.
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> self = poll;
    *poll = [future, self, done = std::move(done)] {
        const bool ready = future->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!ready) {
            if (auto again = self.lock()) Schedule([again] { (*again)(); });
            return;
        }
        Result r = future->get();
        done(std::move(r.asset), r.error);
    };
    Schedule([poll] { (*poll)(); });
}

std::shared_ptr<void> Assets::detail::Load(std::type_index type, const AssetLocation& loc, std::string& error) {
    Install();
    {
        // Files are looked at only once something has failed: a run without failures pays nothing.
        std::lock_guard lock(g_failedMutex);
        if (!g_failed.empty()) {
            if (auto it = g_failed.find(KeyOf(type, loc.file)); it != g_failed.end()) {
                error = it->second;
                return nullptr;
            }
        }
    }
    const ErasedLoader* loader = FindLoader(type);
    std::shared_ptr<void> asset;
    if (!loader) error = "no loader for this asset kind";
    else asset = (*loader)(loc, error);
    if (asset) return asset;
    if (error.empty()) error = "the loader gave nothing";
    Log::Error(Str("failed to load asset '", loc.address, "': ", error));
    FailureKey key = KeyOf(type, loc.file);
    std::lock_guard lock(g_failedMutex);
    g_failed.emplace(std::move(key), error);
    return nullptr;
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
