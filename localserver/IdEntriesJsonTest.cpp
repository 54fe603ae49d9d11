/*
 * Runs ReadEntriesById over a table of JSON texts and checks the result, the reason given and the
 * ids handed to the callback before the reading ended.
 */
#include "localserver/IdEntriesJson.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Norvane {
namespace {

TEST(IdEntriesJsonTest, EntriesComeWithTheirIdsAndABadListSaysWhy) {
    struct Case {
        const char* text;
        bool ok;
        std::string why;
        std::vector<int> ids;  // handed over before it ended
    };
    const Case cases[] = {
        {R"([{"id": 3, "n": 1}, {"id": 1}])", true, "", {3, 1}},
        {R"([])", true, "", {}},
        {R"({"id": 3})", false, "not a JSON array", {}},
        {R"(not json)", false, "not a JSON array", {}},
        {R"([{"id": 3}, {"n": 1}])", false, "a goods entry without an integer id", {3}},
        {R"([{"id": "3"}])", false, "a goods entry without an integer id", {}},
        {R"([{"id": 3}, 7])", false, "a goods entry without an integer id", {3}},
        {R"([{"id": 3}, {"id": 9}, {"id": 4}])", false, "refused 9", {3, 9}},
    };
    for (const Case& c : cases) {
        std::string why;
        std::vector<int> ids;
        // With exceptions off, parse turns malformed text into a discarded value, which is not an
        // array, so "not json" gets the same reason as a lone object instead of throwing.
        const bool ok = ReadEntriesById(nlohmann::json::parse(c.text, nullptr, false), "goods entry", why,
                                        [&](int id, const nlohmann::json&) {
                                            // Recorded before the refusal, so the ids 3, 9, 4
                                            // leave {3, 9}: the refused 9 was handed over, 4 is
                                            // not reached.
                                            ids.push_back(id);
                                            // ReadEntriesById sets no reason when the callback
                                            // refuses; without this, why would stay empty.
                                            if (id == 9) why = "refused 9";
                                            return id != 9;
                                        });
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

}  // namespace
}  // namespace Norvane
