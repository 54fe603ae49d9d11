#pragma once
// Every table accessor type registers here when its first instance is made. Accessors live for
// the whole process (a restart of the game keeps them); tests reset them all with ResetAll().
// Accessors replaced while references to them may still be held (the constants after a hot
// update) are retired here rather than destroyed. State that the tables' readers keep beside the
// accessors (the catalogues' clock) registers its reset with Add too, so that ResetAll clears it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class TableModelBase {
public:
    virtual ~TableModelBase() = default;
};

class TableRegistry {
public:
    using ResetFn = void (*)();
    // Registers a reset once (a second Add of the same function is ignored); ResetAll runs them
    // in the reverse order of their first Add.
    static void Add(ResetFn reset);
    static void Retire(std::unique_ptr<TableModelBase> model);
    // Destroys every accessor (live, fallback and retired); the next Instance() loads afresh.
    static void ResetAll();
    // Logs that the table file at path is empty (the file loader is silent about an empty text,
    // which a content script may be; a table never is).
    static void ReportEmpty(std::string_view path);
    // Reports (as ReportEmpty does) every table file of the content's table folder that is empty
    // and that no non-empty file of the hot-update folder stands in for, before any table is used:
    // a table loads when it is first needed, which may be long after the start, or never on a
    // road that does not use it. Returns the tables reported ("Data/Table/ItemTable").
    static std::vector<std::string> ReportEmptyFiles();
};

}  // namespace Norvane
