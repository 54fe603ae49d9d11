#pragma once
// The game's random picks. Every draw comes from the engine's shared generator (Engine::Random),
// so a seeded test or replay sees the same picks.
#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Norvane {

class RandomHelper {
public:
    // A weighted index by running sums: the first index whose running sum is above a draw from
    // [0, total). -1 for no weights; "unable reach" (logged) and -1 when every weight is 0. A
    // weight below 0 counts as 0, so it is never drawn.
    static int GetRandomByWeight(std::span<const int> weights);

    // One element, every element equally likely; -1 for an empty list.
    static int GetRandomInList(std::span<const int> list);

    // One element, every element equally likely; T{} for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(DrawBelow(static_cast<int64_t>(list.size())))];
    }

    // min(num, count) distinct elements, each ordered selection equally likely, in draw order.
    template <class T>
    static std::vector<T> GetRandom(const std::vector<T>& list, int num) {
        std::vector<T> picked;
        if (num <= 0 || list.empty()) return picked;
        const std::size_t k = std::min(static_cast<std::size_t>(num), list.size());
        std::vector<std::size_t> index(list.size());
        for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
        picked.reserve(k);
        for (std::size_t i = 0; i < k; ++i) {
            const auto j = i + static_cast<std::size_t>(DrawBelow(static_cast<int64_t>(list.size() - i)));
            std::swap(index[i], index[j]);
            picked.push_back(list[index[i]]);
        }
        return picked;
    }

    // A new list with the same elements in random order (every order equally likely); the input
    // is left as it was. Each element in turn is inserted at a position drawn from 0 to the
    // result's count, both included.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& item : list) {
            const auto at = DrawBelow(static_cast<int64_t>(result.size()) + 1);
            result.insert(result.begin() + at, item);
        }
        return result;
    }

    // A uniform draw from [0, bound) for any positive 64-bit bound; 0 when bound <= 1.
    static int64_t DrawBelow(int64_t bound);
};

}  // namespace Norvane
