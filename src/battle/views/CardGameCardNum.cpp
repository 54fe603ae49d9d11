/*
 * Draws the four side numbers of a card, each with its colour and lock mark. Bind collects the
 * parts of each side into three arrays that share one index, and Init brings its arguments into
 * that same order before it walks the sides.
 */
#include "battle/views/CardGameCardNum.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {
namespace {

constexpr Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
// This order is the index order of the part arrays and of banState. The names also build the part
// paths, so "up" gives "up/upnum" and "up/uplock".
constexpr const char* kSides[] = {"up", "right", "down", "left"};

}  // namespace

const std::array<Engine::Color, 5> CardGameCardNum::colCfg = {Rgb(52, 238, 252), Rgb(73, 206, 255), Rgb(255, 207, 99),
                                                              Rgb(255, 132, 30), Rgb(209, 0, 0)};

void CardGameCardNum::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<CardGameCardNum>(kTypeName);
}

void CardGameCardNum::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = gameObject();
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string side = kSides[i];
        valueImg[i] = PanelParts::Get<Engine::Image>(root, side);
        valueTxtImg[i] = PanelParts::Get<Engine::Text>(root, side + "/" + side + "num");
        lockImg[i] = PanelParts::Get<Engine::Image>(root, side + "/" + side + "lock");
    }
}

void CardGameCardNum::Init(int upValue, int downValue, int leftValue, int rightValue, int type,
                           const std::array<int, 4>* banState) {
    Bind();
    // The arguments come as up, down, left, right but are stored as up, right, down, left. Init(5,
    // 3, 7, 2, ...) gives {5, 2, 3, 7}, so entry 1 of banState locks the right side with its 2.
    const std::array<int, 4> values{upValue, rightValue, downValue, leftValue};
    // A type outside 0 to 4 gives white instead of reading past the table.
    const Engine::Color colour = type >= 0 && type < static_cast<int>(colCfg.size())
                                     ? colCfg[static_cast<std::size_t>(type)]
                                     : Engine::Color::white();
    for (std::size_t i = 0; i < 4; ++i) {
        Engine::Image* image = valueImg[i].Get();
        Engine::Text* text = valueTxtImg[i].Get();
        Engine::Image* lock = lockImg[i].Get();
        if (image) {
            image->gameObject()->SetActive(values[i] != -1);
            image->SetColor(colour);
        }
        // A side of -1 gets its text written as well, but the number is a child of the side image
        // and is hidden with it.
        if (text) text->SetText(std::to_string(values[i]));
        const bool locked = banState && (*banState)[i] == 1;
        if (text) text->gameObject()->SetActive(!locked);
        if (lock) lock->gameObject()->SetActive(locked);
    }
}

void CardGameCardNum::Clear() {
    for (auto& r : valueImg) r = nullptr;
    for (auto& r : valueTxtImg) r = nullptr;
    for (auto& r : lockImg) r = nullptr;
    bound_ = false;
}

}  // namespace Norvane
