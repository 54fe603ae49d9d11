/*
 * Loads a dialogue document into one table of nodes and walks it by id: GetCurrentNode looks up
 * currentId, and SetNextNode moves it along a link.
 */
#include "story/spd/SDialogProxy.h"

#include "engine/Log.h"
#include "ui/resources/FileUtility.h"

namespace Norvane {

using ArticleDialog::NodeType;
using ArticleDialog::SPDialog;

void SDialogProxy::Load(int id) {
    if (id < 1) return;
    nodes.clear();
    const std::string path = "Data/SPDialog/" + std::to_string(id);
    std::optional<SPDialog> loaded = FileUtility::LoadJson<SPDialog>(path, true);
    if (loaded) {
        if (std::string fault = loaded->FindFault(); !fault.empty()) {
            Engine::Log::Error("SDialogProxy: {} cannot be played: {}", path, fault);
            loaded.reset();
        }
    }
    // The table points into data, so data must have its final content before the loops below and
    // stay unchanged until the next Load.
    data = loaded ? std::move(*loaded) : SPDialog{};
    for (const auto& n : data.BlockNodes) nodes.try_emplace(n.ID, SDialogNode{n.ID, NodeType::Normal, &n, nullptr, nullptr});
    for (const auto& n : data.ExtraBlockNodes)
        nodes.try_emplace(n.ID, SDialogNode{n.ID, NodeType::Extra, nullptr, &n, nullptr});
    for (const auto& n : data.EndingNodes)
        nodes.try_emplace(n.ID, SDialogNode{n.ID, NodeType::Ending, nullptr, nullptr, &n});
    // Play begins at node 0; if the table has none, GetCurrentNode returns null.
    currentId = 0;
}

const SDialogNode* SDialogProxy::GetCurrentNode() const {
    auto it = nodes.find(currentId);
    return it == nodes.end() ? nullptr : &it->second;
}

void SDialogProxy::SetNextNode(const ArticleDialog::LinkPort& linkPort) {
    if (auto target = linkPort.WalkerTarget()) currentId = target->id;
}

}  // namespace Norvane
