// app/foundation/extensions/DictionaryExtension.h
#pragma once
#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace Library::Extensions {

class DictionaryExtension {
public:
    /// Replaces the value of an existing key, else adds the pair.
    template <class M, class K, class V>
    static void AddSafe(M& map, const K& key, V&& value) { map.insert_or_assign(key, std::forward<V>(value)); }

    template <class M, class K, class V>
    static typename M::mapped_type GetSafe(const M& map, const K& key, const V& fallback) {
        auto it = map.find(key);
        return it == map.end() ? typename M::mapped_type(fallback) : it->second;
    }

    /// The entries in a random order, drawn from a generator seeded from the clock. An ordered
    /// map cannot keep another order, so the shuffled entries come back as a list; the source
    /// is unchanged.
    template <class M>
    static std::vector<std::pair<typename M::key_type, typename M::mapped_type>> Shuffle(const M& map) {
        std::mt19937 rng(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::vector<std::pair<int, std::pair<typename M::key_type, typename M::mapped_type>>> keyed;
        for (const auto& kv : map) keyed.push_back({static_cast<int>(rng() >> 1), {kv.first, kv.second}});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<typename M::key_type, typename M::mapped_type>> out;
        for (auto& k : keyed) out.push_back(std::move(k.second));
        return out;
    }
};

/// A map of maps; indexing a first key leaves an empty inner map behind.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) > 0;
    }
};

}  // namespace Library::Extensions
