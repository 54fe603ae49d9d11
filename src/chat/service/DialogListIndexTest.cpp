// The history's index against a search from the front: after any run of the merges the proxy
// makes, and after the list was changed or replaced by other hands, Find gives the position a
// search from the front gives.
#include "chat/service/DialogListIndex.h"

#include "chat/ChatTestSupport.h"
#include "protocol/SprotoType/DialogData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace Norvane {
namespace {

using chattest::Dlg;
using chattest::Dlgs;
using List = DialogListIndex::List;

std::optional<std::size_t> Searched(const List& list, std::int64_t uuid) {
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& d) { return d && d->uuid() == uuid; });
    if (it == list->end()) return std::nullopt;
    return static_cast<std::size_t>(it - list->begin());
}

// The proxy's merge of one pushed chat: replace the first of its uuid, else append.
void Merge(List& list, DialogListIndex& index, const std::shared_ptr<SprotoType::DialogData>& d) {
    if (const auto at = index.Find(list, d->uuid())) {
        (*list)[*at] = d;
        index.Replaced(list, *at);
    } else {
        list->push_back(d);
        index.Appended(list);
    }
}

void Withdraw(List& list, DialogListIndex& index, std::int64_t uuid) {
    if (const auto at = index.Find(list, uuid)) {
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(*at));
        index.Removed();
    }
}

TEST(DialogListIndexTest, FindsWhatASearchFromTheFrontFinds) {
    struct Case {
        const char* name;
        std::function<void(List&, DialogListIndex&)> change;
    };
    const Case cases[] = {
        {"appended and replaced through the index, the last entry among them",
         [](List& l, DialogListIndex& x) {
             Merge(l, x, Dlg(1, 0, 1, 40));
             Merge(l, x, Dlg(1, 1, 1, 40));  // the last, replaced
             Merge(l, x, Dlg(1, 1, 1, 20));
             Merge(l, x, Dlg(1, 0, 1, 41));
         }},
        {"a withdrawal moves the chats after it",
         [](List& l, DialogListIndex& x) {
             Withdraw(l, x, 10);
             Merge(l, x, Dlg(1, 0, 1, 42));
             Withdraw(l, x, 99);  // unknown: nothing
         }},
        {"of two chats of one uuid the first; withdrawn, the second",
         [](List& l, DialogListIndex& x) {
             Merge(l, x, Dlg(1, 0, 1, 30));  // replaces the one at 2
             l->push_back(Dlg(2, 0, 1, 30));  // a duplicate pushed by other hands
             Withdraw(l, x, 30);
         }},
        {"the list changed by other hands in its size or its last entry",
         [](List& l, DialogListIndex& x) {
             x.Find(l, 10);
             l->back() = Dlg(9, 0, 1, 77);  // same size, new last entry
             x.Find(l, 77);
             l->clear();
             l->push_back(Dlg(9, 0, 1, 78));
         }},
        {"the list replaced by another one",
         [](List& l, DialogListIndex& x) {
             x.Find(l, 10);
             l = Dlgs({Dlg(5, 0, 1, 30), Dlg(5, 0, 1, 10)});
         }},
        {"null entries are never found",
         [](List& l, DialogListIndex& x) {
             x.Find(l, 10);
             l->push_back(nullptr);
             Merge(l, x, Dlg(1, 0, 1, 43));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list = Dlgs({Dlg(1, 1, 1, 10), Dlg(1, 1, 1, 20), Dlg(1, 1, 1, 30)});
        DialogListIndex index;
        ASSERT_EQ(index.Find(list, 20), std::optional<std::size_t>(1));
        c.change(list, index);
        for (std::int64_t uuid : {10, 20, 30, 40, 41, 42, 43, 77, 78, 99})
            EXPECT_EQ(index.Find(list, uuid), Searched(list, uuid)) << "uuid " << uuid;
    }
}

}  // namespace
}  // namespace Norvane
