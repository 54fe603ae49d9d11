#pragma once
// One row of the mailbox: title (with the player's name in it), sender, send time, validity,
// the unread badge, the letter icon and the background by the mail's state. The row is clicked
// as a whole (its own button).
#include "engine/Math.h"
#include "ui/widgets/ItemDataView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace SprotoType {
class MailData;
}

namespace Norvane {

class MailListItem : public ItemDataView {
public:
    static constexpr const char* kName = "MailListItem";
    // The colours of the validity text: mails that need attention, the others.
    static constexpr std::array<Engine::Color, 2> timeColCfg{Engine::Color{255 / 255.f, 77 / 255.f, 64 / 255.f, 1},
                                                              Engine::Color{59 / 255.f, 59 / 255.f, 59 / 255.f, 1}};

    // The validity text for `remaining` seconds (0 or less: expired): whole days, else hours and
    // minutes of the hour, else the seconds left; the row's form is framed by dashes.
    static std::string ValidTimeText(std::int64_t remaining, bool row);
    // The seconds until the mail expires on the server's clock, 0 when it has.
    static std::int64_t RemainingSeconds(const SprotoType::MailData& mail);

    std::string ComponentName() const override { return kName; }
    // Binds a MailData (held by shared pointer); anything else only stores the index.
    void SetItemData(const std::any& data, int index, int curIdx) override;

    std::shared_ptr<SprotoType::MailData> MailData;
    std::string nick_name;

    // ---- parts ----
    Engine::Image* bg() const;
    Engine::Image* mailFlag() const;
    Engine::Image* readFlag() const;
    Engine::Text* title() const;
    Engine::Text* sender() const;
    Engine::Text* sendTime() const;
    Engine::Text* validTime() const;
    Engine::GameObject* redPoint() const;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Image> bg_, mailFlag_, readFlag_;
    Engine::Ref<Engine::Text> title_, sender_, sendTime_, validTime_;
    Engine::Ref<Engine::GameObject> redPoint_;
};

}  // namespace Norvane
