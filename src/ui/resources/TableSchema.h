#pragma once
// The description of a table's row type that the table reader works from: the container's name
// and, per field, its JSON member name, its kind and where it lives in a row. A table's source
// file describes its row with one line:
//
//   NORVANE_TABLE_SCHEMA(Item, ItemTable, id, name, chr, type, subtype, ...)
//
// and its header declares the schema with NORVANE_DECLARE_TABLE(Item).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Norvane {

enum class FieldKind : std::uint8_t { Int, Float, Bool, String, IntList };

struct FieldDesc {
    std::string_view name;
    FieldKind kind;
    void* (*locate)(void* row);  // the field inside a row
};

struct TableSchema {
    std::string_view container;  // "ItemTable"; the file is "Data/Table/" + container
    const FieldDesc* fields;
    std::size_t fieldCount;
    void* (*append)(void* rows);  // appends a default row to the row list, returns it
    void (*reserve)(void* rows, std::size_t count);
    void (*clear)(void* rows);
};

namespace detail {

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else {
        static_assert(std::is_same_v<T, std::vector<int>>, "table fields are int, float, bool, text or int list");
        return FieldKind::IntList;
    }
}

template <class Row, auto Member>
void* Locate(void* row) { return &(static_cast<Row*>(row)->*Member); }

template <class Row>
void* AppendRow(void* rows) { return &static_cast<std::vector<Row>*>(rows)->emplace_back(); }
template <class Row>
void ReserveRows(void* rows, std::size_t n) { static_cast<std::vector<Row>*>(rows)->reserve(n); }
template <class Row>
void ClearRows(void* rows) { static_cast<std::vector<Row>*>(rows)->clear(); }

template <class Row>
TableSchema MakeSchema(std::string_view container, const FieldDesc* fields, std::size_t count) {
    return {container, fields, count, &AppendRow<Row>, &ReserveRows<Row>, &ClearRows<Row>};
}

}  // namespace detail
}  // namespace Norvane

// Applies macro(context, x) to every further argument.
#define NORVANE_PARENS ()
#define NORVANE_EXPAND(...) NORVANE_EXPAND4(NORVANE_EXPAND4(NORVANE_EXPAND4(NORVANE_EXPAND4(__VA_ARGS__))))
#define NORVANE_EXPAND4(...) NORVANE_EXPAND3(NORVANE_EXPAND3(NORVANE_EXPAND3(NORVANE_EXPAND3(__VA_ARGS__))))
#define NORVANE_EXPAND3(...) NORVANE_EXPAND2(NORVANE_EXPAND2(NORVANE_EXPAND2(NORVANE_EXPAND2(__VA_ARGS__))))
#define NORVANE_EXPAND2(...) NORVANE_EXPAND1(NORVANE_EXPAND1(NORVANE_EXPAND1(NORVANE_EXPAND1(__VA_ARGS__))))
#define NORVANE_EXPAND1(...) __VA_ARGS__
#define NORVANE_FOR_EACH(macro, ctx, ...) \
    __VA_OPT__(NORVANE_EXPAND(NORVANE_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define NORVANE_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(NORVANE_FOR_EACH_AGAIN NORVANE_PARENS(macro, ctx, __VA_ARGS__))
#define NORVANE_FOR_EACH_AGAIN() NORVANE_FOR_EACH_HELPER

#define NORVANE_TABLE_FIELD(Row, f)                                                      \
    ::Norvane::FieldDesc{#f, ::Norvane::detail::KindOf<decltype(Row::f)>(),              \
                         &::Norvane::detail::Locate<Row, &Row::f>},

// In the table's header, at namespace Norvane.
#define NORVANE_DECLARE_TABLE(Row) const ::Norvane::TableSchema& TableSchemaOf(const Row*)

// In the table's source file, at namespace Norvane: the container name and the fields in file order.
#define NORVANE_TABLE_SCHEMA(Row, Container, ...)                                                \
    const ::Norvane::TableSchema& TableSchemaOf(const Row*) {                                    \
        static const ::Norvane::FieldDesc fields[] = {NORVANE_FOR_EACH(NORVANE_TABLE_FIELD, Row, \
                                                                       __VA_ARGS__)};            \
        static const ::Norvane::TableSchema schema =                                             \
            ::Norvane::detail::MakeSchema<Row>(#Container, fields, sizeof fields / sizeof fields[0]); \
        return schema;                                                                           \
    }
