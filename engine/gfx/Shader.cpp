#include "engine/gfx/Shader.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/gfx/BuiltinShaders.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    bool builtinsDone = false;
};

Registry& Reg() {
    static Registry* r = new Registry;  // outlives every static that might still look a shader up
    return *r;
}

struct Ids {
    std::mutex mutex;
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

Ids& IdTable() {
    static Ids* ids = new Ids;
    return *ids;
}

void EnsureBuiltins() {
    Registry& r = Reg();
    {
        std::lock_guard lock(r.mutex);
        if (r.builtinsDone) return;
        r.builtinsDone = true;
    }
    RegisterBuiltinShaders();
}

}  // namespace

const Shader* Shader::Register(const std::string& name, ShaderDef def) {
    EnsureBuiltins();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    if (it == r.shaders.end()) it = r.shaders.emplace(name, std::make_unique<Shader>(name)).first;
    it->second->SetDef(std::move(def));
    return it->second.get();
}

const Shader* Shader::Find(std::string_view name) {
    EnsureBuiltins();
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second.get();
}

int Shader::PropertyToID(std::string_view name) {
    Ids& t = IdTable();
    std::lock_guard lock(t.mutex);
    std::string key(name);
    auto it = t.byName.find(key);
    if (it != t.byName.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.push_back(key);
    t.byName.emplace(std::move(key), id);
    return id;
}

std::string Shader::IDToName(int id) {
    Ids& t = IdTable();
    std::lock_guard lock(t.mutex);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<size_t>(id)] : std::string();
}

void Shader::SetDef(ShaderDef def) {
    _def = std::move(def);
    _propertyIds.clear();
    for (const ShaderProperty& p : _def.properties) _propertyIds.push_back(PropertyToID(p.name));
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < _propertyIds.size(); ++i)
        if (_propertyIds[i] == id) return &_def.properties[i];
    return nullptr;
}

}  // namespace engine
