#pragma once
// The missing-word collector of the developer tools: it records where the scanned text comes from
// (filesInfo) and keeps a word list and a log, which Save and Load write to and read from
// "<data>/RawRes/Font&Word/". Collecting itself is left to the tools (AppenMissingWord keeps
// nothing).
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"

#include <string>

namespace Norvane {

class SaveMissingWord : public ManagerBase, public ISingleton {
public:
    static SaveMissingWord* Instance();

    std::string filesInfo;
    std::string word;
    std::string log;

    void Init() {}
    void UnInit() {}
    bool IsContains(const std::string& str) const { return word.find(str) != std::string::npos; }
    void AppenMissingWord(const std::string& /*str*/) {}
    // False (logged) when a file could not be written.
    bool Save() const;
    std::string Load() const;

    static std::string WordFilePath();
    static std::string LogFilePath();

    void OnSingletonInit() override {}
};

}  // namespace Norvane
