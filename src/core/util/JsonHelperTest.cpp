#include "core/util/JsonHelper.h"

#include "engine/Log.h"
#include "testkit/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Norvane {
namespace {

struct Order {
    std::string id;
    int count = 0;
    std::vector<int> items;
    friend bool operator==(const Order&, const Order&) = default;
};
void to_json(nlohmann::json& j, const Order& o) { j = {{"id", o.id}, {"count", o.count}, {"items", o.items}}; }
void from_json(const nlohmann::json& j, Order& o) {
    j.at("id").get_to(o.id);
    j.at("count").get_to(o.count);
    if (j.contains("items")) j.at("items").get_to(o.items);
}

class JsonHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override { Engine::Log::StopCapture(); }
    std::string PathOf(const char* name) const { return (dir_ / name).string(); }

    testkit::TempDir tmp_{"jsonhelper"};
    const std::filesystem::path dir_ = tmp_.path();
};

TEST_F(JsonHelperTest, ObjectsRoundTripThroughText) {
    const Order order{"A-1", 3, {7, 8}};
    const std::string text = JsonHelper::ToJson(order);
    EXPECT_EQ(text, R"({"count":3,"id":"A-1","items":[7,8]})");
    EXPECT_NE(JsonHelper::ToJson(order, Formatting::Indented).find("\n    \"count\": 3"), std::string::npos);
    Order back;
    ASSERT_TRUE(JsonHelper::FromJson(text, back));
    EXPECT_EQ(back, order);
}

TEST_F(JsonHelperTest, BadTextLeavesTheObjectUnchanged) {
    const Order original{"keep", 1, {1}};
    for (const char* bad : {"", "{", "not json", R"({"id":"x"})", R"({"id":5,"count":1})", R"([1,2])",
                            R"({"id":"x","count":1,"items":"no"})"}) {
        SCOPED_TRACE(bad);
        Order order = original;
        EXPECT_FALSE(JsonHelper::FromJson(bad, order));
        EXPECT_EQ(order, original);
    }
    EXPECT_TRUE(Engine::Log::CapturedContains("does not parse"));
    EXPECT_TRUE(Engine::Log::CapturedContains("FromJson"));
}

TEST_F(JsonHelperTest, TextThatIsNotUtf8IsWrittenWithReplacementMarks) {
    const Order order{std::string("a\xff") + "b", 0, {}};
    std::string text;
    EXPECT_NO_THROW(text = JsonHelper::ToJson(order));
    EXPECT_NE(text.find("a\xEF\xBF\xBD" "b"), std::string::npos);
}

TEST_F(JsonHelperTest, FilesSaveWholeAndLoadBack) {
    const std::string path = PathOf("settings.json");
    ASSERT_TRUE(JsonHelper::SaveJson(Order{"long-name-long-name", 12345, {1, 2, 3, 4, 5, 6}}, path));
    ASSERT_TRUE(JsonHelper::SaveJson(Order{"b", 1, {}}, path));
    Order loaded;
    ASSERT_TRUE(JsonHelper::LoadJson(path, loaded));
    EXPECT_EQ(loaded, (Order{"b", 1, {}}));
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    EXPECT_FALSE(JsonHelper::LoadJson(PathOf("missing.json"), loaded));
    EXPECT_TRUE(Engine::Log::CapturedContains("Cannot read the JSON file"));
    std::ofstream(PathOf("broken.json")) << "{\"id\":";
    EXPECT_FALSE(JsonHelper::LoadJson(PathOf("broken.json"), loaded));
    EXPECT_EQ(loaded, (Order{"b", 1, {}}));
}

TEST_F(JsonHelperTest, BinaryFilesAreReplacedWholeAndReadBack) {
    const std::string path = PathOf("res.bin");
    const nlohmann::json big = {{"names", std::vector<std::string>(50, "a-long-resource-name")}};
    const nlohmann::json small = {{"n", 1}};
    ASSERT_TRUE(JsonHelper::SerializeBinary(path, big));
    ASSERT_TRUE(JsonHelper::SerializeBinary(path, small));
    // The smaller record leaves no tail of the bigger one behind.
    EXPECT_EQ(std::filesystem::file_size(path), nlohmann::json::to_cbor(small).size());
    nlohmann::json back;
    ASSERT_TRUE(JsonHelper::DeserializeBinary(std::make_unique<std::ifstream>(path, std::ios::binary), back));
    EXPECT_EQ(back, small);

    ASSERT_TRUE(JsonHelper::SerializeBinary(path, Order{"o", 2, {3}}));
    ASSERT_TRUE(JsonHelper::DeserializeBinary(std::make_unique<std::ifstream>(path, std::ios::binary), back));
    EXPECT_EQ(back.get<Order>(), (Order{"o", 2, {3}}));
}

TEST_F(JsonHelperTest, BinaryFailuresAreWarnings) {
    EXPECT_FALSE(JsonHelper::SerializeBinary("", nlohmann::json{{"a", 1}}));
    EXPECT_TRUE(Engine::Log::CapturedContains("SerializeBinary Without Valid Path."));
    EXPECT_FALSE(JsonHelper::SerializeBinary(PathOf("x.bin"), nlohmann::json()));
    EXPECT_TRUE(Engine::Log::CapturedContains("SerializeBinary obj is Null."));
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.bin")));

    nlohmann::json out = 7;
    EXPECT_FALSE(JsonHelper::DeserializeBinary(nullptr, out));
    EXPECT_TRUE(Engine::Log::CapturedContains("DeserializeBinary Failed!"));
    EXPECT_FALSE(JsonHelper::DeserializeBinary(std::make_unique<std::ifstream>(PathOf("none.bin")), out));

    auto bytes = nlohmann::json::to_cbor(nlohmann::json{{"names", {"a", "b"}}});
    const std::string whole(bytes.begin(), bytes.end());
    for (const std::string& bad : {whole.substr(0, whole.size() - 2), std::string("\xff\xff\xff"), std::string()}) {
        EXPECT_FALSE(JsonHelper::DeserializeBinary(std::make_unique<std::istringstream>(bad), out));
    }
    EXPECT_EQ(out, 7);
    EXPECT_TRUE(Engine::Log::CapturedContains("do not decode"));
}

}  // namespace
}  // namespace Norvane
