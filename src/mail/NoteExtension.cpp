/*
 * Goes from a tip's character to its sprite through the texture icon table.
 */
#include "mail/NoteExtension.h"

#include "mail/NoteTipModel.h"
#include "tables/TexIconModel.h"
#include "ui/atlas/AtlasManager.h"

namespace Norvane {

std::shared_ptr<const Engine::Sprite> NoteExtension::GetNoteCharacterIcon(const NoteTip& tip) {
    AtlasManager* atlases = AtlasManager::Instance();
    // Without an atlas manager the answer is null.
    return atlases ? atlases->GetIconById(TexIconModel::GetItemChrByChrId(tip.characterID)) : nullptr;
}

}  // namespace Norvane
