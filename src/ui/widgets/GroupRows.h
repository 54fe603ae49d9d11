#pragma once
// The rows a group view made from a row template (UIRows::FillGroupView): the views of the
// template's type below the template's parent, in order, without the template, the parent's own
// view and rows being destroyed; hidden rows only when asked.
#include "engine/GameObject.h"
#include "ui/widgets/UIRows.h"

#include <vector>

namespace Norvane {

template <class T>
std::vector<T*> RowsBeside(T* templ, bool includeInactive = false) {
    std::vector<T*> rows;
    Engine::GameObject* parent = templ ? templ->gameObject()->parent() : nullptr;
    if (!parent) return rows;
    for (T* row : parent->template GetComponentsInChildren<T>(includeInactive))
        if (row != templ && !row->IsDestroying() && row->gameObject() != parent) rows.push_back(row);
    return rows;
}

}  // namespace Norvane
