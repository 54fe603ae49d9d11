#pragma once
// Collection functions shared by many features: for-each forms, uniform random picks and
// shuffles over the engine's shared random generator, weighted picks, copies and merges.
#include "core/util/RandomHelper.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvane {

class IEnumerableExtension {
    template <class F>
    struct IsStdFunction : std::false_type {};
    template <class R, class... A>
    struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

public:
    // Calls action on each element in order and returns the sequence. The action takes the
    // element; or, over a dictionary, the key and the value; or the index and the element. An
    // unset std::function visits nothing (logged).
    template <class Seq, class Action>
    static Seq& ForEach(Seq& seq, Action&& action) {
        if constexpr (IsStdFunction<std::remove_cvref_t<Action>>::value) {
            if (!action) {
                Engine::Log::Warn("ForEach without an action");
                return seq;
            }
        }
        int index = 0;
        for (auto& item : seq) {
            if constexpr (std::is_invocable_v<Action&, decltype(item)>)
                action(item);
            else if constexpr (requires { action(item.first, item.second); })
                action(item.first, item.second);
            else
                action(index, item);
            ++index;
        }
        return seq;
    }

    // One element, every element equally likely; T{} (logged) for an empty list.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            Engine::Log::Warn("GetRandomItem of an empty list");
            return T{};
        }
        return list[static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(list.size())))];
    }

    // Shuffles in place so that every order is equally likely (Fisher-Yates); returns the list.
    template <class T>
    static std::vector<T>& RandomSort(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(RandomHelper::DrawBelow(static_cast<int64_t>(i)));
            using std::swap;
            swap(list[i - 1], list[j]);
        }
        return list;
    }

    // A weighted random index: index i is drawn with chance weight(i) / total. A weight below 0
    // counts as 0. When no index can be drawn (every weight 0, or no weights) the error line
    // "权值范围计算错误！" is written and -1 returned.
    static int GetRandomWithPower(const std::vector<int>& powers);

    // The same over a dictionary of key to weight, in the dictionary's order; nothing when no key
    // can be drawn.
    template <class Map>
    static std::optional<typename Map::key_type> GetRandomWithPower(const Map& powers) {
        std::vector<typename Map::key_type> keys;
        std::vector<int> weights;
        for (const auto& [key, weight] : powers) {
            keys.push_back(key);
            weights.push_back(weight);
        }
        const int index = GetRandomWithPower(weights);
        if (index < 0) return std::nullopt;
        return keys[static_cast<std::size_t>(index)];
    }

    // Copies from[i] into to[i] for begin <= i < end (a negative begin counts as 0). Indices past
    // either list are not copied (logged).
    template <class T>
    static void CopyTo(const std::vector<T>& from, std::vector<T>& to, int begin, int end) {
        if (begin < 0) begin = 0;
        for (int i = begin; i < end; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (at >= from.size() || at >= to.size()) {
                Engine::Log::Warn("CopyTo stopped at index {}: a list is shorter", i);
                return;
            }
            to[at] = from[at];
        }
    }

    // The element at index, or T{} when the index is not below the count.
    template <class T>
    static T TryGet(const std::vector<T>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
        return list[static_cast<std::size_t>(index)];
    }

    // Adds each pair of add to dict; an existing key keeps its value unless overrideValue is set.
    template <class Map>
    static void AddRange(Map& dict, const Map& add, bool overrideValue = false) {
        for (const auto& [key, value] : add) {
            auto it = dict.find(key);
            if (it == dict.end())
                dict.emplace(key, value);
            else if (overrideValue)
                it->second = value;
        }
    }
};

}  // namespace Norvane
