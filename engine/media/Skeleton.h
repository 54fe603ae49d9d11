#pragma once
// One live figure made from skeleton data: its current skin, which attachment each slot shows,
// slot colours and the figure's tint.
#include "engine/Math.h"
#include "engine/media/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Bone {
    const BoneData* data = nullptr;
    const std::string& name() const { return data->name; }
};

struct Slot {
    const SlotData* data = nullptr;
    std::string attachment;  // "" : shows nothing
    Color color{1, 1, 1, 1};
    const std::string& name() const { return data->name; }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // The current skin (nullptr: only the default skin's attachments are found).
    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // A skin of the data by name; "" or nullptr clears. False (and a warning) for an unknown name.
    bool SetSkin(std::string_view name);
    // Any skin, such as one combined at run time. Slots showing an attachment of the old skin
    // switch to the new skin's attachment of the same name; without an old skin every slot
    // takes its setup attachment from the new skin.
    void SetSkin(std::shared_ptr<const Skin> skin);

    // The attachment a slot would show under `name`: from the current skin, else from the
    // default skin; nullptr when neither has it.
    const std::string* GetAttachment(int slot, std::string_view name) const;
    // Shows `attachmentName` on the slot ("" shows nothing). False (and a warning) for an
    // unknown slot or an attachment that neither skin has.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose() {}
    void SetSlotsToSetupPose();

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlotIndex(name); }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    Color color_{1, 1, 1, 1};
};

}  // namespace Engine
