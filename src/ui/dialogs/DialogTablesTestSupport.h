#pragma once
// Tests' stand-in for what the shared dialogs read of the tables (DialogTables) and of the Doc
// table (DocTexts). A test sets the look-ups it needs; an unset one answers like a table without
// the row (none, false).
#include "core/util/DocTexts.h"
#include "ui/dialogs/DialogTables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uitest {

class StandDialogTables final : public Norvane::DialogTables {
public:
    std::function<std::optional<std::string>(int errorId)> errors;
    std::function<std::optional<int>(int id)> constants;
    std::function<std::optional<Norvane::DialogItemRow>(int itemId)> items;
    std::function<bool(const std::vector<Norvane::DialogReward>&)> rewards;
    std::function<std::optional<Norvane::DialogRoadNode>(int id)> roadNodes;

    // The stand-in in place: the one already standing, else a new one with nothing set (the end
    // of the test world forgets it).
    static StandDialogTables& Stand() {
        if (auto* standing = dynamic_cast<StandDialogTables*>(Norvane::Ports::Find<Norvane::DialogTables>()))
            return *standing;
        auto stand = std::make_shared<StandDialogTables>();
        StandDialogTables& tables = *stand;
        Norvane::Ports::Stand<Norvane::DialogTables>(std::move(stand));
        return tables;
    }

    std::optional<std::string> ErrorText(int errorId) override {
        return errors ? errors(errorId) : std::nullopt;
    }
    std::optional<int> ConstInt(int id) override { return constants ? constants(id) : std::nullopt; }
    std::optional<Norvane::DialogItemRow> ItemRow(int itemId) override {
        return items ? items(itemId) : std::nullopt;
    }
    bool RewardsVisible(const std::vector<Norvane::DialogReward>& list) override {
        return rewards && rewards(list);
    }
    std::optional<Norvane::DialogRoadNode> RoadNode(int id) override {
        return roadNodes ? roadNodes(id) : std::nullopt;
    }
};

// Every item row named `name` and shown or hidden alike.
inline std::function<std::optional<Norvane::DialogItemRow>(int)> EveryItem(std::string name, bool visible = true) {
    return [name = std::move(name), visible](int) { return std::optional<Norvane::DialogItemRow>({name, visible}); };
}

// The Doc texts answered by `texts` (in place of whatever provides them).
inline void StandDocTexts(std::function<std::string(int docId)> texts) {
    struct Docs final : Norvane::DocTexts {
        std::function<std::string(int)> texts;
        std::string Text(int docId) override { return texts(docId); }
    };
    auto docs = std::make_shared<Docs>();
    docs->texts = std::move(texts);
    Norvane::Ports::Stand<Norvane::DocTexts>(std::move(docs));
}

}  // namespace uitest
