#pragma once
// Player-visible texts by id. The format getters use the texts as composite format strings:
// "{n}" is replaced by argument n (counted from 0), "{{" and "}}" stand for single braces,
// "{n,width}" pads to the width (negative: left aligned) and "{n:00}" / "{n:Dk}" pad integers
// with zeros.
#include "tables/DocEnum.h"
#include "ui/resources/TableModel.h"

#include <fmt/format.h>

#include <span>
#include <type_traits>

namespace Norvane {

struct Doc {
    int id = 0;
    std::string content;
};
using DocTable = TableOf<Doc>;
NORVANE_DECLARE_TABLE(Doc);

// The text of one format argument.
inline std::string ToDocArg(const std::string& v) { return v; }
inline std::string ToDocArg(std::string_view v) { return std::string(v); }
inline std::string ToDocArg(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ToDocArg(bool v) { return v ? "True" : "False"; }
template <class T>
std::string ToDocArg(const T& v) {
    if constexpr (std::is_enum_v<T>) return fmt::format("{}", static_cast<std::underlying_type_t<T>>(v));
    else return fmt::format("{}", v);
}

class DocModel : public TableModel<DocModel, Doc> {
public:
    const Doc* GetDocById(int id) const { return FindById(id); }
    const Doc* GetDocByEnum(DocEnum id) const { return FindById(static_cast<int>(id)); }

    // The row's content, or "Error doc id {id}" for an id without a row.
    std::string GetDocContentById(int docid) const;
    std::string GetDocContent(DocEnum id) const { return GetDocContentById(static_cast<int>(id)); }

    // The row's content formatted with the arguments; "Error doc id {id}" for an id without a
    // row. A content that does not format with these arguments is returned as it is.
    template <class... A>
    std::string GetDocFormatById(int id, const A&... args) const {
        const std::string list[] = {ToDocArg(args)..., std::string()};
        return FormatById(id, std::span<const std::string>(list, sizeof...(A)));
    }
    template <class... A>
    std::string GetDocFormat(DocEnum id, const A&... args) const {
        return GetDocFormatById(static_cast<int>(id), args...);
    }

    // Composite formatting; nothing when the text names an argument beyond `args` or its braces
    // do not pair.
    static std::optional<std::string> Format(std::string_view composite, std::span<const std::string> args);

private:
    std::string FormatById(int id, std::span<const std::string> args) const;
};

}  // namespace Norvane
