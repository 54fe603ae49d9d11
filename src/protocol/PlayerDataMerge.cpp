#include "protocol/PlayerDataMerge.h"

#include "engine/Log.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace SprotoType {

// Characters merge one by one, matched by id, instead of replacing the stored list: a push that
// carries a few fields of a few characters changes exactly those. Characters new to the stored
// list are appended (the received object itself), so the stored order is the order of first
// arrival. Returns false so that the generic merge copies every other present field.
bool PlayerData::HandleData(sproto::Record* target) {
    if (target == nullptr) return true;
    auto* stored = dynamic_cast<PlayerData*>(target);
    if (stored == nullptr) return true;  // not a profile: nothing to merge into
    if (!HasCharacters()) return false;
    if (stored == this) {  // merging into itself changes nothing
        clear_characters();
        return false;
    }
    if (!stored->characters()) {
        stored->set_characters(std::make_shared<std::vector<std::shared_ptr<CharacterData>>>());
    } else if (!stored->HasCharacters()) {
        stored->set_characters(stored->characters());
    }
    auto& into = *stored->characters();
    // The received list is walked by a copy of its pointer: appending received objects to the
    // stored list never touches it.
    const sproto::RecordList<CharacterData> received = characters();
    if (received) {
        for (const auto& c : *received) {
            if (!c || c->id() == 0) continue;
            std::shared_ptr<CharacterData> found;
            for (const auto& s : into) {
                if (s && s->id() == c->id()) {
                    found = s;
                    break;
                }
            }
            if (!found) {
                into.push_back(c);
                found = c;
            }
            c->UpdateData(found.get());
            Engine::Log::Info("Update {0}", c->id());
        }
    }
    clear_characters();
    return false;
}

} // namespace SprotoType

namespace Norvane {

void PlayerDataMerge::ApplyPush(std::shared_ptr<SprotoType::PlayerData>& stored, SprotoType::PlayerData& pushed) {
    if (!stored) stored = std::make_shared<SprotoType::PlayerData>();
    pushed.UpdateData(stored.get());
}

} // namespace Norvane
