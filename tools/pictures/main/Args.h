// "--key value" command lines for the picture tools.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace pictures {

class Args {
public:
    Args(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            std::string a = argv[i];
            if (a.rfind("--", 0) != 0) {
                _bad = a;
                continue;
            }
            // A key without a value is a switch; it reads as "1".
            bool hasValue = i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--";
            std::string value(hasValue ? argv[++i] : "1");
            _values.insert_or_assign(a.substr(2), std::move(value));
        }
    }
    std::string Get(const std::string& key, const std::string& fallback = "") const {
        auto it = _values.find(key);
        return it == _values.end() ? fallback : it->second;
    }
    bool Has(const std::string& key) const { return _values.count(key) > 0; }
    /// Prints usage and returns false when a required key is missing or a stray word was given.
    bool Require(std::initializer_list<const char*> keys, const char* usage) const {
        bool ok = _bad.empty();
        for (const char* k : keys) ok = ok && Has(k);
        if (!ok) std::fprintf(stderr, "usage: %s\n", usage);
        return ok;
    }

private:
    std::map<std::string, std::string> _values;
    std::string _bad;
};

}  // namespace pictures
