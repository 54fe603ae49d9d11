#include "core/util/ContentJson.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {
namespace {

enum class Kind { None = 0, Big = 7 };

struct Line {
    int id = -1;
    std::string text = "keep";
    std::vector<int> rewards;
};
void from_json(const nlohmann::json& j, Line& l) {
    ContentJson::Get(j, "id", l.id);
    ContentJson::Get(j, "text", l.text);
    ContentJson::Get(j, "rewards", l.rewards);
}

struct Doc {
    std::vector<Line> lines;
    std::optional<Line> extra;
    std::map<std::string, float> weights;
    Kind kind = Kind::None;
    Engine::Vector2 at;
    Engine::Rect rect;
};
void from_json(const nlohmann::json& j, Doc& d) {
    ContentJson::Get(j, "lines", d.lines);
    ContentJson::Get(j, "extra", d.extra);
    ContentJson::Get(j, "weights", d.weights);
    ContentJson::Get(j, "kind", d.kind);
    ContentJson::Get(j, "at", d.at);
    ContentJson::Get(j, "rect", d.rect);
}

// One value of each kind against the rules that the row tables use too.
TEST(ContentJsonTest, ValuesConvertByTheRowTablesRules) {
    struct Case {
        const char* json;
        bool intFits;
        bool floatFits;
        bool boolFits;
        bool textFits;
    } cases[] = {
        {"3", true, true, false, false},
        {"3.0", true, true, false, false},
        {"3.5", false, true, false, false},
        {"-2147483648", true, true, false, false},
        {"2147483648", false, true, false, false},
        {"18446744073709551615", false, true, false, false},
        {"3.4e38", false, true, false, false},
        {"1e300", false, false, false, false},  // no float holds it
        {"-1e39", false, false, false, false},
        {"true", false, false, true, false},
        {"\"3\"", false, false, false, true},
        {"[3]", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const nlohmann::json doc = {{"v", nlohmann::json::parse(c.json)}};
        int i = 11;
        float f = 11;
        bool b = false;
        std::string t = "x";
        EXPECT_EQ(ContentJson::TryGet(doc, "v", i), c.intFits);
        EXPECT_EQ(ContentJson::TryGet(doc, "v", f), c.floatFits);
        EXPECT_EQ(ContentJson::TryGet(doc, "v", b), c.boolFits);
        EXPECT_EQ(ContentJson::TryGet(doc, "v", t), c.textFits);
        if (!c.intFits) {
            EXPECT_EQ(i, 11);  // a misfit keeps the value
        }
        if (!c.textFits) {
            EXPECT_EQ(t, "x");
        }
    }
    std::int64_t wide = 0;
    EXPECT_TRUE(ContentJson::TryGet(nlohmann::json{{"v", 4294967296LL}}, "v", wide));
    EXPECT_EQ(wide, 4294967296LL);
}

TEST(ContentJsonTest, ADocumentReadsNestedListsOptionalsMapsEnumsVectorsAndRectangles) {
    Doc d;
    JsonReadError error;
    ASSERT_TRUE(ContentJson::Read(R"({"lines": [{"id": 1, "text": "a", "rewards": [4, 5.0]}, {"id": 2, "text": null}],
        "extra": {"id": 9}, "weights": {"a": 0.5, "b": 2}, "kind": 7, "at": {"x": 3},
        "rect": [1, 2, 3, 4], "unknown": {"deep": [1]}})",
                                  d, error))
        << error.message;
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[0].rewards, (std::vector<int>{4, 5}));
    EXPECT_EQ(d.lines[1].text, "keep");  // null keeps the default
    ASSERT_TRUE(d.extra);
    EXPECT_EQ(d.extra->id, 9);
    EXPECT_EQ(d.weights.at("b"), 2.0f);
    EXPECT_EQ(d.kind, Kind::Big);
    EXPECT_EQ(d.at.x, 3.0f);
    EXPECT_EQ(d.at.y, 0.0f);
    EXPECT_EQ(d.rect.width, 3.0f);

    ASSERT_TRUE(ContentJson::Read(R"({"at": [5, 6], "rect": {"x": 1, "height": 8}, "extra": null})", d, error));
    EXPECT_EQ(d.at.y, 6.0f);
    EXPECT_EQ(d.rect.height, 8.0f);
    EXPECT_FALSE(d.extra);
}

TEST(ContentJsonTest, AMisfitOrABadTextIsAnErrorNamingTheMemberAndLeavesADefaultDocument) {
    struct Case {
        const char* text;
        bool invalidJson;
        const char* message;
    } cases[] = {
        {"{", true, "the text is not JSON"},
        {"[1]", false, "the document is not an object"},
        {R"({"lines": [{"id": 1.5}]})", false, "member \"lines\": member \"id\": not an integer"},
        {R"({"lines": [{"text": 4}]})", false, "member \"lines\": member \"text\": not a text"},
        {R"({"rect": [1, 2, 3]})", false, "member \"rect\": not a rectangle (four numbers)"},
        {R"({"at": "here"})", false, "member \"at\": not a vector (a list or an object)"},
        {R"({"kind": true})", false, "member \"kind\": not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Doc d;
        d.kind = Kind::Big;
        JsonReadError error;
        EXPECT_FALSE(ContentJson::Read(c.text, d, error));
        EXPECT_EQ(error.invalidJson, c.invalidJson);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(d.kind, Kind::None);
    }
}

TEST(ContentJsonTest, TheLenientFormsNeverThrow) {
    const nlohmann::json j = nlohmann::json::parse(R"({"n": 4, "s": "x", "nul": null})");
    EXPECT_EQ(ContentJson::ValueOr(j, "n", 0), 4);
    EXPECT_EQ(ContentJson::ValueOr(j, "s", 0), 0);
    EXPECT_EQ(ContentJson::ValueOr(j, "absent", 3), 3);
    EXPECT_EQ(ContentJson::ValueOr(nlohmann::json::parse("[1]"), "n", 2), 2);
    int n = 1;
    EXPECT_TRUE(ContentJson::TryGet(j, "absent", n));
    EXPECT_TRUE(ContentJson::TryGet(j, "nul", n));
    EXPECT_FALSE(ContentJson::Require(j, "absent", n));
    EXPECT_FALSE(ContentJson::Require(j, "nul", n));
    EXPECT_FALSE(ContentJson::Require(j, "s", n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(ContentJson::Require(j, "n", n));
    EXPECT_EQ(n, 4);
    Line l;
    EXPECT_FALSE(ContentJson::TryGet(nlohmann::json{{"l", {{"id", "one"}}}}, "l", l));
    EXPECT_EQ(l.id, -1);
}

}  // namespace
}  // namespace Norvane
