#pragma once
// What a dialogue of the dialogue editor is for. DlgFuncTypeCH is the editor's twin with the
// members named as its menus show them; the values are the same.
namespace Norvane {

enum class DlgFuncType : int { ItemActivate = 0, ItemUse = 1, AIPush = 2, Achievement = 3 };

enum class DlgFuncTypeCH : int { 道具激活 = 0, 道具使用 = 1, AI推送 = 2, 成就对话 = 3 };

}  // namespace Norvane
