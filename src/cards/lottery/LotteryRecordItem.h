#pragma once
// One row of the lottery history: the card's rarity mark, name and character, and when it was won
// as the server wrote it.
//
// Parts by path: tagImage, titleText, roleText, timeText.
#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class CardLotteryHistoryData;
}

namespace Norvane {

class LotteryRecordItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "LotteryRecordItem";

    void SetData(const SprotoType::CardLotteryHistoryData& data);

    // "Drawk_img_r", "_sr", "_ssr" for rarity 1 to 3, empty otherwise.
    static std::string RarityMark(int rare);
    // The four characters' names as the client writes them; empty for any other id.
    static std::string RoleName(int chr);

    Engine::Image* tagImage = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* roleText = nullptr;
    Engine::Text* timeText = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
