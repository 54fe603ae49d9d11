#include "core/util/JsonHelper.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <vector>

namespace Norvane {
namespace {

// Replaces the file whole through the one writer (the old file or the whole new one).
bool WriteWhole(const std::string& path, const char* data, std::size_t size) {
    std::string why;
    if (Engine::AtomicFile::WriteWhole(path, std::string_view(data, size), &why)) return true;
    Engine::Log::Error("{}", why);
    return false;
}

}  // namespace

std::string JsonHelper::Dump(const nlohmann::json& value, Formatting formatting) {
    return value.dump(formatting == Formatting::Indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonHelper::Parse(std::string_view text, nlohmann::json& out) {
    if (text.empty()) return false;
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        Engine::Log::Warn("JSON text does not parse ({} bytes)", text.size());
        return false;
    }
    out = std::move(parsed);
    return true;
}

bool JsonHelper::SaveJson(const nlohmann::json& value, const std::string& path) {
    if (path.empty()) {
        Engine::Log::Warn("SaveJson without a path");
        return false;
    }
    const std::string text = Dump(value, Formatting::Indented);
    return WriteWhole(path, text.data(), text.size());
}

bool JsonHelper::LoadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Warn("Cannot read the JSON file {}", path);
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Parse(text, out)) {
        Engine::Log::Warn("The file {} holds no JSON", path);
        return false;
    }
    return true;
}

bool JsonHelper::SerializeBinary(const std::string& path, const nlohmann::json& obj) {
    if (path.empty()) {
        Engine::Log::Warn("SerializeBinary Without Valid Path.");
        return false;
    }
    if (obj.is_null()) {
        Engine::Log::Warn("SerializeBinary obj is Null.");
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!Guarded("SerializeBinary", [&] { bytes = nlohmann::json::to_cbor(obj); })) return false;
    return WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool JsonHelper::DeserializeBinary(std::unique_ptr<std::istream> stream, nlohmann::json& out) {
    if (!stream || !*stream) {
        Engine::Log::Warn("DeserializeBinary Failed!");
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    stream.reset();
    nlohmann::json value = nlohmann::json::from_cbor(bytes, true, false);
    if (value.is_discarded()) {
        Engine::Log::Warn("DeserializeBinary: {} bytes do not decode", bytes.size());
        return false;
    }
    out = std::move(value);
    return true;
}

bool JsonHelper::Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Warn("{}: {}", what, e.what());
    } catch (...) {
        Engine::Log::Warn("{}: unknown failure", what);
    }
    return false;
}

}  // namespace Norvane
