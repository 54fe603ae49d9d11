/*
 * Names, lists, reads back and writes the photo files under the app's persistent data path. A new
 * photo gets its name from the character index and the time, and that name is the only place where
 * both are kept, so EncodeFilename and DecodeFilename must agree on the character positions. File
 * errors are logged and returned as an empty path or false, not thrown.
 */
#include "bonds/photo/PhotoFile.h"

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace Norvane {
namespace fs = std::filesystem;
namespace {

// A view without a copy: the vector must stay alive and unchanged while it is in use.
std::string_view Bytes(const std::vector<std::uint8_t>& png) {
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

// The digit check comes first because from_chars alone would accept a leading minus. A number too
// large for an int is refused through the error code.
bool ParseDigits(std::string_view text, int& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ValidDate(const PhotoTime& t) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1) return false;
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    // February stands at 29 in the table and is cut to 28 outside leap years: 2000 has 29 days,
    // 1900 has 28. The month was checked above, so the index stays within the table.
    const int days = t.month == 2 && !leap ? 28 : kDays[t.month - 1];
    return t.day <= days && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
           t.second <= 59;
}

}  // namespace

PhotoTime PhotoTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // Taken from the same reading as the seconds, so the two cannot fall on different sides of a
    // second.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(ms)};
}

std::string PhotoFile::Folder() { return (fs::path(Engine::Application::persistentDataPath()) / kFolder).string(); }
std::string PhotoFile::TempPath() { return (fs::path(Engine::Application::persistentDataPath()) / kTempFile).string(); }

bool PhotoFile::EnsureFolder() {
    std::error_code ec;
    // A folder that already exists is not an error, so this can run before each use.
    fs::create_directories(Folder(), ec);
    if (ec) Engine::Log::Error("PhotoFile: cannot create the photo folder: {}", ec.message());
    return !ec;
}

std::vector<std::string> PhotoFile::List() {
    std::vector<std::string> out;
    if (!EnsureFolder()) return out;
    std::error_code ec;
    // The order is whatever the file system gives, so callers that need one must sort. A failure
    // to open or advance ends the loop with the paths found so far.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path().string());
    return out;
}

std::string PhotoFile::EncodeFilename(const PhotoTime& t, int charIdx) {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;  // 01 to 12, no morning or afternoon mark
    // Hour 0 and hour 12 both write 12, and 15 writes 03. The milliseconds are not padded, so the
    // name's length varies, but they come last and leave the earlier positions fixed.
    return fmt::format("obrin_photo_{}_{:04}{:02}{:02}{:02}{:02}{:02}{}.png", charIdx, t.year, t.month, t.day, hour12,
                       t.minute, t.second, t.millisecond);
}

bool PhotoFile::DecodeFilename(const std::string& name, PhotoTime& date, int& charIdx) {
    // On failure the caller is left with -1 and the current time, not with half-read values.
    charIdx = -1;
    date = PhotoTime::Now();
    if (name.size() <= 29) return false;
    int chr = 0;
    // The index is the one character at position 12 and the 14 date digits start at 14, so only a
    // one-digit index decodes: with 12, position 14 holds the underscore and the year is refused.
    // The hour comes back as its 12-hour reading, so 15 returns as 3.
    if (!ParseDigits(std::string_view(name).substr(12, 1), chr)) return false;
    const std::string_view digits = std::string_view(name).substr(14, 14);
    PhotoTime t;
    if (!ParseDigits(digits.substr(0, 4), t.year) || !ParseDigits(digits.substr(4, 2), t.month) ||
        !ParseDigits(digits.substr(6, 2), t.day) || !ParseDigits(digits.substr(8, 2), t.hour) ||
        !ParseDigits(digits.substr(10, 2), t.minute) || !ParseDigits(digits.substr(12, 2), t.second) || !ValidDate(t))
        return false;
    date = t;
    charIdx = chr;
    return true;
}

std::string PhotoFile::SaveNew(const std::vector<std::uint8_t>& png, int charIdx, const PhotoTime& time) {
    if (png.empty() || !EnsureFolder()) return {};
    // A name already taken (a second save within one millisecond, or at the same reading of the
    // 12-hour clock twelve hours apart) moves on to the next free one: no photo is written over.
    PhotoTime t = time;
    fs::path path;
    std::error_code ec;
    // If the name with millisecond 7 is taken, 8 is tried next. The count may pass 999 without
    // carrying into the seconds; it merely makes the name longer.
    for (int tries = 0; tries < 100000; ++tries, ++t.millisecond) {
        path = fs::path(Folder()) / EncodeFilename(t, charIdx);
        if (!fs::exists(path, ec)) break;
    }
    std::string why;
    // The second look tells a free name from a loop that ran out of tries; in that case `why` is
    // still empty and the log says so.
    if (fs::exists(path, ec) || !Engine::AtomicFile::WriteWhole(path.string(), Bytes(png), &why)) {
        Engine::Log::Error("PhotoFile: cannot write the photo: {}", why.empty() ? "no free name" : why);
        return {};
    }
    return path.string();
}

// Uses one fixed path, so the temporary file stands for a single picture at a time.
bool PhotoFile::WriteTemp(const std::vector<std::uint8_t>& png) {
    std::string why;
    if (png.empty() || !Engine::AtomicFile::WriteWhole(TempPath(), Bytes(png), &why)) {
        Engine::Log::Error("PhotoFile: cannot write the temporary photo: {}", why.empty() ? "no picture" : why);
        return false;
    }
    return true;
}

}  // namespace Norvane
