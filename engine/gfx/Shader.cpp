/*
 * Keeps two tables for the whole process, shaders by name and property names by number, each
 * behind its own mutex. Registering or finding a shader first makes sure the built-in ones were
 * asked for, then takes the shader lock; a second registration under a name rewrites the existing
 * object. SetDef runs under that lock and takes the id lock inside it, so code holding the id lock
 * must not call back into Register or Find.
 */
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

struct NameHash {
    using is_transparent = void;
    // Transparent hashing lets a string_view be looked up without building a string; string and
    // string_view hash alike by the standard.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Ids {
    std::mutex mutex;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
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
        // Set before the registration below, which runs with the lock released: a Register call
        // made from there comes back through here and would otherwise recurse, or block on a mutex
        // this thread already holds.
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
    // An existing object is kept and only its definition replaced, so pointers handed out earlier
    // stay good and show the new passes.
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
    auto it = t.byName.find(name);
    if (it != t.byName.end()) return it->second;
    // The id is the name's index in names: the first name gets 0, the next 1. Names are never
    // removed, so ids can be cached.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.byName.emplace(std::string(name), id);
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
    // Kept parallel to _def.properties; FindProperty relies on the equal indices.
    for (const ShaderProperty& p : _def.properties) _propertyIds.push_back(PropertyToID(p.name));
    auto id = [](const std::string& name) { return name.empty() ? -1 : PropertyToID(name); };
    _passIds.clear();
    for (const ShaderPass& p : _def.passes) {
        PassIds ids;
        if (p.standard) {
            ids.texture = id(p.standard->texture);
            // The empty check comes before the suffix is added, or a pass without a texture would
            // get the id of a bare "_ST".
            ids.textureST = p.standard->texture.empty() ? -1 : PropertyToID(p.standard->texture + "_ST");
            ids.color = id(p.standard->color);
        }
        ids.op = id(p.blend.opProperty);
        ids.src = id(p.blend.srcProperty);
        ids.dst = id(p.blend.dstProperty);
        _passIds.push_back(ids);
    }
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (size_t i = 0; i < _propertyIds.size(); ++i)
        if (_propertyIds[i] == id) return &_def.properties[i];
    return nullptr;
}

}  // namespace engine
