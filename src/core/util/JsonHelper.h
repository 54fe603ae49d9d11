#pragma once
// JSON and binary conversion of objects to text, bytes and files. Nothing here throws: a text
// that does not parse, a value that does not fit the type, or a file that cannot be read or
// written gives false (or the empty text) and a log line.
//
// A type converts through nlohmann's to_json / from_json functions, so the typed forms below are
// used from .cpp files that include <nlohmann/json.hpp>; this header only declares the JSON type.
//
//   Receipt r;
//   if (!JsonHelper::FromJson(text, r)) return;      // r is unchanged on failure
//   std::string body = JsonHelper::ToJson(r);
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Norvane {

enum class Formatting { None, Indented };

class JsonHelper {
public:
    // The JSON text of a value (text that is not valid UTF-8 is written with replacement marks).
    static std::string Dump(const nlohmann::json& value, Formatting formatting = Formatting::None);
    // Parses text into out; false for empty text (quietly) and for text that is not JSON (logged).
    static bool Parse(std::string_view text, nlohmann::json& out);

    // The object's JSON text; the empty text when it cannot be converted (logged).
    template <class T, class J = nlohmann::json>
    static std::string ToJson(const T& obj, Formatting formatting = Formatting::None) {
        J j;
        if (!Guarded("ToJson", [&] { j = obj; })) return {};
        return Dump(j, formatting);
    }

    // Builds out from the text; false, with out unchanged, when the text is empty, is not JSON or
    // does not fit the type (logged).
    template <class T, class J = nlohmann::json>
    static bool FromJson(std::string_view text, T& out) {
        J j;
        if (!Parse(text, j)) return false;
        return Assign(j, out);
    }

    // Writes the indented JSON text to the file, replacing it whole (through a temporary file).
    static bool SaveJson(const nlohmann::json& value, const std::string& path);
    template <class T, class J = nlohmann::json>
    static bool SaveJson(const T& obj, const std::string& path) {
        J j;
        if (!Guarded("SaveJson", [&] { j = obj; })) return false;
        return SaveJson(static_cast<const nlohmann::json&>(j), path);
    }
    // Reads the whole file and parses it.
    static bool LoadJson(const std::string& path, nlohmann::json& out);
    template <class T, class J = nlohmann::json>
    static bool LoadJson(const std::string& path, T& out) {
        J j;
        if (!LoadJson(path, static_cast<nlohmann::json&>(j))) return false;
        return Assign(j, out);
    }

    // Writes the value in a self-describing binary form (CBOR) into the file, replacing the whole
    // file: "SerializeBinary Without Valid Path." for an empty path and "SerializeBinary obj is
    // Null." for a null value (both warnings, false).
    static bool SerializeBinary(const std::string& path, const nlohmann::json& obj);
    template <class T, class J = nlohmann::json>
    static bool SerializeBinary(const std::string& path, const T& obj) {
        J j;
        if (!Guarded("SerializeBinary", [&] { j = obj; })) return false;
        return SerializeBinary(path, static_cast<const nlohmann::json&>(j));
    }
    // Reads one value written by SerializeBinary; the stream is closed (destroyed) in every case.
    // "DeserializeBinary Failed!" for no stream; bytes that do not decode are logged.
    static bool DeserializeBinary(std::unique_ptr<std::istream> stream, nlohmann::json& out);

    // Runs fn; an exception it raises is logged with what and answered false.
    static bool Guarded(const char* what, const std::function<void()>& fn);

private:
    template <class J, class T>
    static bool Assign(const J& j, T& out) {
        T value{};
        if (!Guarded("FromJson", [&] { j.get_to(value); })) return false;
        out = std::move(value);
        return true;
    }
};

}  // namespace Norvane
