#pragma once
// The photo album on disk: PNG files in "<data folder>/ARPhoto", named
// "obrin_photo_<character>_<yyyyMMddhhmmss><millisecond>.png" in local time, the hour on the
// 12-hour clock (01 to 12, without a morning or afternoon mark), and the temporary
// "<data folder>/tmp.png" of a gallery save. The program makes every name itself; a save never
// overwrites a photo (a taken name, as twelve hours apart at the same millisecond, moves the
// millisecond part on) and every write goes through a temporary file and a rename. Reading a
// name back takes the character at index 12 and the fourteen digits at index 14, so only
// one-digit characters decode, and only the day of the date is used.
#include <cstdint>
#include <string>
#include <vector>

namespace Norvane {

struct PhotoTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The local time now.
    static PhotoTime Now();
};

class PhotoFile {
public:
    static constexpr const char* kFolder = "ARPhoto";
    static constexpr const char* kTempFile = "tmp.png";
    static constexpr int kMaxPhoto = 200;
    // The name of the gallery callbacks a photo screen asks the bridge for.
    static constexpr const char* kSavedInAndroid = "OnPhotoSavedInAndroid";
    static constexpr const char* kSavedInIOS = "OnPhotoSavedInIOS";

    static std::string Folder();
    static std::string TempPath();
    // Creates the folder when missing; false (logged) when it cannot be made.
    static bool EnsureFolder();
    // Every file of the folder (full paths, in listing order); the folder is created first.
    static std::vector<std::string> List();

    static std::string EncodeFilename(const PhotoTime& time, int charIdx);
    // True with the date and character of a photo name; false (date now, character -1) for any
    // other name.
    static bool DecodeFilename(const std::string& name, PhotoTime& date, int& charIdx);

    // Writes the PNG as a new photo of the character; the full path, or empty (logged) when
    // nothing could be written.
    static std::string SaveNew(const std::vector<std::uint8_t>& png, int charIdx, const PhotoTime& time);
    // Writes the PNG to the temporary file; false (logged) on failure.
    static bool WriteTemp(const std::vector<std::uint8_t>& png);
};

}  // namespace Norvane
