/*
 * Keeps the current dialogue document in the base Proxy's Data and answers the node lookups from
 * it. A load swaps the document, empties the scene's choices and rewards and rebuilds the cast
 * from the new nodes, so no scene state outlives its document. The lookups go through SData and
 * therefore need no check for a refused load. The list of completed ids is independent of this: it
 * is read on construction and written back when a new id is added.
 */
#include "story/spd/SPDialogProxy.h"

#include "story/spd/SPDialogCompeletes.h"

#include "engine/Log.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/GameSaveUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {

namespace ArticleDialog {
void to_json(nlohmann::json& j, const SPDialogCompeletes& s) { j = nlohmann::json{{"CompleteList", s.CompleteList}}; }
void from_json(const nlohmann::json& j, SPDialogCompeletes& s) {
    s.CompleteList.clear();
    // A missing or null key leaves the list empty; a value of another type, such as a string,
    // makes get_to throw.
    if (auto it = j.find("CompleteList"); it != j.end() && !it->is_null()) it->get_to(s.CompleteList);
}
}  // namespace ArticleDialog

using ArticleDialog::SPDialog;

SPDialogProxy::SPDialogProxy() : Proxy(Name, SPDialog{}) { Load(); }

void SPDialogProxy::Load() {
    if (auto saved = GameSaveUtil::Load<ArticleDialog::SPDialogCompeletes>(SaveDataType::SPDialogue))
        SPDialogCompleteList = std::move(saved->CompleteList);
    else
        SPDialogCompleteList.clear();
}

void SPDialogProxy::Save() {
    ArticleDialog::SPDialogCompeletes record;
    record.CompleteList = SPDialogCompleteList;
    GameSaveUtil::Save(record, SaveDataType::SPDialogue);
}

SPDialog& SPDialogProxy::Document() {
    if (auto* doc = std::any_cast<SPDialog>(&Data)) return *doc;
    Data = SPDialog{};
    return std::any_cast<SPDialog&>(Data);
}

const SPDialog& SPDialogProxy::SData() const {
    static const SPDialog empty;
    // A const call cannot put a document into Data, so if another type is there the caller gets a
    // static empty one, whose reference stays valid.
    const auto* doc = std::any_cast<SPDialog>(&Data);
    return doc ? *doc : empty;
}

void SPDialogProxy::SetSData(SPDialog document) { Document() = std::move(document); }

void SPDialogProxy::LoadData(int id) {
    if (id < 1) return;
    const std::string path = "Data/SPDialog/" + std::to_string(id);
    std::optional<SPDialog> loaded = FileUtility::LoadJson<SPDialog>(path, true);
    if (loaded) {
        if (std::string fault = loaded->FindFault(); !fault.empty()) {
            Engine::Log::Error("SPDialogProxy: {} cannot be played: {}", path, fault);
            // Dropping the faulty document sends it down the same path as a file that did not
            // load.
            loaded.reset();
        }
    }
    hasDocument_ = loaded.has_value();
    SetSData(loaded ? std::move(*loaded) : SPDialog{});
    selections.clear();
    rewards.clear();
    cast.clear();
    for (const ArticleDialog::BlockNode& node : SData().BlockNodes) {
        if (node.CharType() != SPDialogCharType::ROLE) continue;
        // CharacterId 0 stands for CharEnum value 1, so ROLE speakers 2, 0, 2, 1 give the cast 3,
        // 1, 2.
        const auto chr = static_cast<CharEnum>(node.CharacterId + 1);
        if (std::find(cast.begin(), cast.end(), chr) == cast.end()) cast.push_back(chr);
    }
}

const ArticleDialog::BlockNode* SPDialogProxy::GetNodeById(int id) const { return SData().GetBlockNode(id); }
const ArticleDialog::ExtraBlockNode* SPDialogProxy::GetExtraNodeById(int id) const {
    return SData().GetExtraBlockNode(id);
}
const ArticleDialog::EndingNode* SPDialogProxy::GetEndingNodeById(int endingId) const {
    return SData().GetEndingNode(endingId);
}

bool SPDialogProxy::SPDialogIsComplete(int id) const {
    return std::find(SPDialogCompleteList.begin(), SPDialogCompleteList.end(), id) != SPDialogCompleteList.end();
}

void SPDialogProxy::AddSPDialogComplete(int id) {
    if (SPDialogIsComplete(id)) return;
    SPDialogCompleteList.push_back(id);
    Save();
}

}  // namespace Norvane
