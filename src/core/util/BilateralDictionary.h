#pragma once
// A one-to-one map kept in both directions: every key and every value occurs at most once, and
// key2value maps a key to a value exactly when value2key maps that value back.
#include <map>
#include <type_traits>

namespace Norvane {

template <class K, class V>
class BilateralDictionary {
    static_assert(!std::is_same_v<K, V>, "lookups by key and by value need distinct types");

public:
    bool Contains(const K& key) const { return key2value.count(key) != 0; }
    bool Contains(const V& value) const { return value2key.count(value) != 0; }

    // The value of a key (V{} when absent); the key of a value (K{} when absent).
    V Get(const K& key) const {
        auto it = key2value.find(key);
        return it == key2value.end() ? V{} : it->second;
    }
    K Get(const V& value) const {
        auto it = value2key.find(value);
        return it == value2key.end() ? K{} : it->second;
    }

    // Drops the pair of the key and the pair of the value, then pairs the two.
    void Set(const K& key, const V& value) {
        Remove(key);
        Remove(value);
        key2value[key] = value;
        value2key[value] = key;
    }

    void Remove(const K& key) {
        auto it = key2value.find(key);
        if (it == key2value.end()) return;
        value2key.erase(it->second);
        key2value.erase(it);
    }
    void Remove(const V& value) {
        auto it = value2key.find(value);
        if (it == value2key.end()) return;
        key2value.erase(it->second);
        value2key.erase(it);
    }

    std::size_t Count() const { return key2value.size(); }

private:
    std::map<K, V> key2value;
    std::map<V, K> value2key;
};

}  // namespace Norvane
