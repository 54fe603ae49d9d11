#pragma once
// The accessor pattern shared by every configuration table:
//   - a row type with plain public fields (`Item`), described by NORVANE_TABLE_SCHEMA;
//   - a container with one list, `TableData` (`ItemTable` = TableOf<Item>);
//   - an accessor (`ItemModel`) deriving from TableModel<ItemModel, Item>: `Instance()` loads
//     "Data/Table/" + container name through FileUtility::LoadJson on first use, and the lookup
//     by id goes through an index built once (the first row of a repeated id wins).
//
// A table the loader cannot use leaves an accessor with no rows; a missing, empty or unreadable file
// is named in an error. A text that is not JSON (or that cannot be deciphered) stores no accessor:
// Instance() then answers an empty stand-in and the next use tries the file again. An accessor
// whose table is read before the hot update can bring it (the splash view's, the sounds') tries
// again after every failed load: it declares, public,
//   static bool RetriesAfter(LoadStatus status) { return status != LoadStatus::Loaded; }
// (an empty file is then named once, by TableRegistry::ReportEmptyFiles at the start, not at each
// try).
#include "ui/resources/FileUtility.h"
#include "ui/resources/IdIndex.h"
#include "ui/resources/TableReader.h"
#include "ui/resources/TableRegistry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Norvane {

template <class Row>
struct TableOf {
    std::vector<Row> TableData;
};

template <class Row>
bool ReadJson(const std::string& text, TableOf<Row>& out, JsonReadError& error) {
    return ReadTableRows(text, out.TableData, error);
}

inline std::string TableFilePath(std::string_view container) {
    return std::string("Data/Table/").append(container);
}

template <class Derived, class Row>
class TableModel : public TableModelBase {
public:
    using RowType = Row;
    using Container = TableOf<Row>;

    static Derived& Instance() {
        if (instance_) return *instance_;
        TableRegistry::Add(&Reset);
        std::unique_ptr<Derived> created(new Derived());
        if (created->retry_) {
            // Not stored: the failed accessor (with no rows) stands in until a load succeeds.
            if (!fallback_) fallback_ = created.release();
            return *fallback_;
        }
        instance_ = created.release();
        return *instance_;
    }

    // The container loaded for this accessor (rows in file order).
    Container SData;

    const std::vector<Row>& Rows() const { return SData.TableData; }
    // How the table file loaded.
    LoadStatus Status() const { return status_; }
    // Whether a load that ended so stores no accessor, so that the next use reads the file again
    // (an accessor may hide it with its own, see above).
    static bool RetriesAfter(LoadStatus status) {
        return status == LoadStatus::InvalidJson || status == LoadStatus::Undecipherable;
    }

protected:
    TableModel() {
        const TableSchema& schema = TableSchemaOf(static_cast<const Row*>(nullptr));
        const std::string path = TableFilePath(schema.container);
        if (auto loaded = FileUtility::LoadJson<Container>(path, true, &status_)) SData = std::move(*loaded);
        retry_ = Derived::RetriesAfter(status_);
        if (status_ == LoadStatus::Empty && !retry_) TableRegistry::ReportEmpty(path);
        byId_.Reserve(SData.TableData.size());
        for (std::size_t i = 0; i < SData.TableData.size(); ++i)
            byId_.TryInsert(SData.TableData[i].id, static_cast<std::uint32_t>(i));
    }

    // The first row with that id, or none.
    const Row* FindById(int id) const {
        std::uint32_t at = byId_.Find(id);
        return at == IdIndex::kNone ? nullptr : &SData.TableData[at];
    }

    // Makes a new accessor, which rereads the table, and stores it as Instance(); the accessor it
    // replaces stays valid for references taken earlier.
    static void Replace() {
        TableRegistry::Add(&Reset);
        std::unique_ptr<Derived> created(new Derived());
        TableRegistry::Retire(std::unique_ptr<TableModelBase>(instance_));
        instance_ = created->retry_ ? nullptr : created.release();
    }

private:
    static void Reset() {
        delete instance_;
        instance_ = nullptr;
        delete fallback_;
        fallback_ = nullptr;
    }

    IdIndex byId_;
    LoadStatus status_ = LoadStatus::Loaded;
    bool retry_ = false;
    static inline Derived* instance_ = nullptr;
    static inline Derived* fallback_ = nullptr;
};

}  // namespace Norvane
