/*
 * Turns an SVG that borrows elements from other files into one document holding copies of them.
 * The main file is rewritten in place first; a reference that leaves it becomes a local one and
 * puts a (file, id) pair on a queue. Run then drains the queue, copying each element into a defs
 * block and rewriting the copy, which may queue more. Parsed files are cached for the length of
 * one call, and the text is produced only once the queue is empty.
 */
#include "tools/pictures/SvgInline.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <pugixml.hpp>
#include "engine/core/Log.h"

namespace pictures {
namespace {

namespace fs = std::filesystem;

// The ids map holds handles into doc. Keeping the document behind a pointer leaves its address
// fixed when the Source moves into the cache, so the handles stay valid.
struct Source {
    std::unique_ptr<pugi::xml_document> doc;
    std::map<std::string, pugi::xml_node> ids;
    std::string stem;
};

class Inliner {
public:
    bool Run(const std::string& path, std::string& out, std::string& error) {
        // Later tests against _main compare path text, and referenced paths are normalised too, so
        // this one has to be absolute and normal before any lookup.
        _main = fs::absolute(path).lexically_normal().string();
        Source* main = Load(_main, error);
        if (!main) return false;
        pugi::xml_node root = main->doc->document_element();
        _defs = root.prepend_child("defs");
        if (!Rewrite(root, _main, true, error)) return false;
        while (!_queue.empty()) {
            auto [file, id] = _queue.front();
            _queue.pop_front();
            Source* src = Load(file, error);
            if (!src) return false;
            auto it = src->ids.find(id);
            if (it == src->ids.end()) {
                error = engine::Str(file, ": no element with id \"", id, "\"");
                return false;
            }
            // Only the copy gets rewritten. The cached source keeps its original ids and paths,
            // which later lookups in the same file depend on.
            pugi::xml_node copy = _defs.append_copy(it->second);
            if (!Rewrite(copy, file, false, error)) return false;
        }
        if (!_defs.first_child()) root.remove_child(_defs);
        std::ostringstream s;
        main->doc->save(s, "", pugi::format_raw);
        out = s.str();
        return true;
    }

private:
    Source* Load(const std::string& file, std::string& error) {
        auto it = _sources.find(file);
        if (it != _sources.end()) return &it->second;
        Source src;
        src.doc = std::make_unique<pugi::xml_document>();
        if (!src.doc->load_file(file.c_str())) {
            error = engine::Str(file, ": cannot read");
            return nullptr;
        }
        src.stem = fs::path(file).stem().string();
        for (pugi::xpath_node n : src.doc->select_nodes("//*[@id]")) src.ids[n.node().attribute("id").value()] = n.node();
        // Inserting into a map does not move its elements, so the pointer Run holds to the main
        // Source survives later loads.
        return &_sources.emplace(file, std::move(src)).first->second;
    }

    // The local name of an element borrowed from another file; the main file keeps its own.
    std::string LocalId(const std::string& file, const std::string& id) {
        if (file == _main) return id;
        return engine::Str(fs::path(file).stem().string(), "--", id);
    }

    // Queues (file, id) once and gives its local id.
    std::string Need(const std::string& file, const std::string& id) {
        // The set remembers pairs already asked for, so a piece used ten times is queued once. A
        // reference back to the main file is not queued, as its element is already in the output
        // under its own id.
        if (file != _main && _wanted.insert({file, id}).second) _queue.push_back({file, id});
        return LocalId(file, id);
    }

    bool Rewrite(pugi::xml_node node, const std::string& file, bool isMain, std::string& error) {
        static const std::regex urlRef(R"(url\(\s*#([^)\s]+)\s*\))");
        const fs::path dir = fs::path(file).parent_path();
        for (pugi::xml_node n = node; n;) {
            if (n.type() == pugi::node_element) {
                for (pugi::xml_attribute a : n.attributes()) {
                    std::string name = a.name(), value = a.value();
                    if (name == "id" && !isMain) {
                        a.set_value(LocalId(file, value).c_str());
                        _wanted.insert({file, value});  // it came along with its parent
                    } else if (name == "href" || name == "xlink:href") {
                        size_t hash = value.find('#');
                        if (hash == std::string::npos) continue;
                        std::string target = value.substr(0, hash), id = value.substr(hash + 1);
                        // The path is relative to the file holding the reference: in
                        // /art/pages/a.svg, ../kit.svg#Button resolves to /art/kit.svg and the
                        // attribute becomes #kit--Button.
                        std::string targetFile =
                            target.empty() ? file : (dir / target).lexically_normal().string();
                        if (!target.empty() && !fs::exists(targetFile)) {
                            error = engine::Str(file, ": ", value, " names a missing file");
                            return false;
                        }
                        if (targetFile == file && isMain) continue;
                        a.set_value(engine::Str("#", Need(targetFile, id)).c_str());
                    } else if (!isMain && value.find("url(") != std::string::npos) {
                        // One value can mix references with other text, so only the matches change
                        // and the stretches between them are copied: from kit.svg,
                        // fill:url(#Shade);stroke:red becomes fill:url(#kit--Shade);stroke:red.
                        std::string rewritten;
                        auto begin = std::sregex_iterator(value.begin(), value.end(), urlRef);
                        size_t last = 0;
                        for (auto it = begin; it != std::sregex_iterator(); ++it) {
                            rewritten += value.substr(last, static_cast<size_t>(it->position()) - last);
                            rewritten += engine::Str("url(#", Need(file, (*it)[1].str()), ")");
                            last = static_cast<size_t>(it->position() + it->length());
                        }
                        rewritten += value.substr(last);
                        a.set_value(rewritten.c_str());
                    }
                }
            }
            // Depth-first walk of the subtree rooted at node.
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && n != node && !n.next_sibling()) n = n.parent();
            // Back at the starting node the walk ends. Climbing past a copy would lead out of defs
            // into the main drawing and rewrite it by the rules for borrowed files.
            if (!n || n == node) break;
            n = n.next_sibling();
        }
        return true;
    }

    std::string _main;
    std::map<std::string, Source> _sources;
    std::set<std::pair<std::string, std::string>> _wanted;
    std::deque<std::pair<std::string, std::string>> _queue;
    pugi::xml_node _defs;
};

}  // namespace

bool InlineExternalRefs(const std::string& svgPath, std::string& out, std::string& error) {
    return Inliner().Run(svgPath, out, error);
}

}  // namespace pictures
