#pragma once
// Small drawing steps the detective screens share: showing a part, an atlas sprite at its
// native size, a 0-255 colour, a toast of a Doc text with arguments.
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "mail/AtlasIcon.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Norvane::detective {

inline void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class C>
void SetShown(C* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
inline bool IsShown(Engine::GameObject* object) { return object && object->activeSelf(); }

inline void SetSprite(Engine::Image* image, std::string_view sprite, bool nativeSize = true) {
    if (!image) return;
    SetAtlasIcon(image, sprite);
    if (nativeSize) image->SetNativeSize();
}

constexpr Engine::Color Rgba255(int r, int g, int b, int a) {
    return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         static_cast<float>(a) / 255.0f);
}

inline void TipDoc(int docId) { MessageTips::Show(DocModel::Instance().GetDocContentById(docId)); }
inline void TipDoc(int docId, std::initializer_list<FmtArg> args) {
    MessageTips::Show(StringHelper::Fmt(DocModel::Instance().GetDocContentById(docId), args));
}

// The Doc texts of the detective screens.
constexpr int kDocLockedCase = 336;      // {0}: the chapter numeral of the unlocking story card
constexpr int kDocLockedWord = 337;      // {0}: the card's character, {1}: the card's name
constexpr int kDocNothingToDeduce = 338;
constexpr int kDocAllDeduced = 339;
constexpr int kDocNeedsQuestion = 345;
constexpr int kDocNeedsWord = 346;

}  // namespace Norvane::detective
