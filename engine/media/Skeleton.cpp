/*
 * Keeps the live state of one figure on top of shared, constant skeleton data: which attachment
 * each slot shows and in which colour. Names are resolved through the current skin first and the
 * default skin second, and the result is copied into the slot. A skin change therefore has to
 * rewrite the slots itself, while returning to the setup pose resolves them all anew.
 */
#include "engine/media/Skeleton.h"

#include "engine/Log.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Empty data stands in for null, so data_ is set from here on and the other methods use it
    // unchecked.
    if (!data_) data_ = std::make_shared<SkeletonData>("");
    // Bones and slots point into the data's own elements; data_ shares ownership and keeps them
    // alive.
    for (const auto& b : data_->bones()) bones_.push_back({&b});
    for (const auto& s : data_->slots()) slots_.push_back({&s, {}, s.color});
    SetSlotsToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (name.empty()) {
        SetSkin(std::shared_ptr<const Skin>());
        return true;
    }
    for (const auto& s : data_->skins())
        if (s->name() == name) {
            SetSkin(s);
            return true;
        }
    Log::Warn("Skeleton: {} has no skin \"{}\"", data_->name(), name);
    return false;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    // Setting the same skin again leaves attachments changed by hand as they are.
    if (skin == skin_) return;
    if (skin) {
        if (skin_) {
            for (const SkinEntry& e : skin_->Entries()) {
                if (e.slot < 0 || e.slot >= static_cast<int>(slots_.size())) continue;
                Slot& slot = slots_[static_cast<std::size_t>(e.slot)];
                // A slot that was switched to something else since keeps its choice; only those
                // still showing the old skin's attachment follow.
                if (slot.attachment != e.attachment) continue;
                // When the new skin lacks the name, the slot keeps showing the old attachment.
                if (const std::string* a = skin->GetAttachment(e.slot, e.name)) slot.attachment = *a;
            }
        } else {
            for (std::size_t i = 0; i < slots_.size(); ++i) {
                const std::string& setup = slots_[i].data->attachment;
                if (setup.empty()) continue;
                if (const std::string* a = skin->GetAttachment(static_cast<int>(i), setup)) slots_[i].attachment = *a;
            }
        }
    }
    // Comes last because the old skin's entries are read above. Clearing the skin changes no slot;
    // what they show stays until the next setup pose or SetAttachment.
    skin_ = std::move(skin);
}

const std::string* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_)
        if (const std::string* a = skin_->GetAttachment(slot, name)) return a;
    if (const Skin* d = data_->defaultSkin()) return d->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int index = data_->FindSlotIndex(slotName);
    if (index < 0) {
        Log::Warn("Skeleton: {} has no slot \"{}\"", data_->name(), slotName);
        return false;
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (attachmentName.empty()) {
        slot.attachment.clear();
        return true;
    }
    const std::string* a = GetAttachment(index, attachmentName);
    if (!a) {
        Log::Warn("Skeleton: {} has no attachment \"{}\" for slot \"{}\"", data_->name(), attachmentName, slotName);
        return false;
    }
    slot.attachment = *a;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.color = s.data->color;
        // A setup name that neither skin knows leaves the slot empty instead of keeping its
        // previous attachment.
        const std::string* a = s.data->attachment.empty() ? nullptr : GetAttachment(static_cast<int>(i), s.data->attachment);
        s.attachment = a ? *a : std::string();
    }
}

// bones_ grows only in the constructor, so the pointer stays good for the skeleton's lifetime;
// nullptr for an unknown name.
Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.name() == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.name() == name) return &s;
    return nullptr;
}

}  // namespace Engine
