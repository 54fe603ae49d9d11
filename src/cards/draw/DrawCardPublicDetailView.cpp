/*
 * Fills one key and value row, looking each text part up only while its pointer is still null, so
 * later calls reuse it.
 */
#include "cards/draw/DrawCardPublicDetailView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ui/Text.h"

namespace Norvane {

void DrawCardPublicDetailView::Init(const std::string& k, const std::string& v) {
    if (!key) key = PanelParts::Get<Engine::Text>(this, "key");
    if (!value) value = PanelParts::Get<Engine::Text>(this, "value");
    PanelParts::SetText(key, k);
    PanelParts::SetText(value, v);
}

}  // namespace Norvane
