#pragma once
// The row types the table target reads, in the order its first byte counts them (modulo the
// count): between them every kind of field a row has (integers, floats, booleans, texts, integer
// lists), from the table layer and from a feature above it. The seed maker writes each type's
// shipped table file behind its selector.
#include "festivals/ActivityDrawingMapModel.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DailyDialogueModel.h"
#include "tables/DialogueModel.h"
#include "tables/ErrorCodeModel.h"
#include "tables/ItemModel.h"
#include "ui/resources/TableSchema.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace fuzzing {

// One row type, reached through its schema: a row list of it is made and reached without the type.
struct TableType {
    const Norvane::TableSchema& (*schema)();
    std::shared_ptr<void> (*newRows)();                  // an empty std::vector<Row>
    std::size_t (*count)(const void* rows);
    void* (*row)(void* rows, std::size_t index);
};

template <class Row>
TableType TableTypeOf() {
    return {[]() -> const Norvane::TableSchema& { return Norvane::TableSchemaOf(static_cast<const Row*>(nullptr)); },
            []() -> std::shared_ptr<void> { return std::make_shared<std::vector<Row>>(); },
            [](const void* rows) { return static_cast<const std::vector<Row>*>(rows)->size(); },
            [](void* rows, std::size_t i) -> void* { return &(*static_cast<std::vector<Row>*>(rows))[i]; }};
}

inline const std::vector<TableType>& TableTypes() {
    static const std::vector<TableType> all{
        TableTypeOf<Norvane::Character>(),  TableTypeOf<Norvane::Item>(),          TableTypeOf<Norvane::ConstData>(),
        TableTypeOf<Norvane::DailyDialogue>(), TableTypeOf<Norvane::ErrorCode>(),  TableTypeOf<Norvane::Dialogue>(),
        TableTypeOf<Norvane::ActivityDrawingMap>(),
    };
    return all;
}

}  // namespace fuzzing
