#pragma once
// The rows a group view made from a row template (UGUIHelper::FillGroupView): the template's
// siblings of the same view type, in order, without the template and rows being destroyed.
#include "engine/GameObject.h"

#include <vector>

namespace Norvane {

template <class T>
std::vector<T*> RowsBeside(T* templ) {
    std::vector<T*> rows;
    Engine::GameObject* parent = templ ? templ->gameObject()->parent() : nullptr;
    if (!parent) return rows;
    for (T* row : parent->template GetComponentsInChildren<T>(false))
        if (row != templ && !row->IsDestroying() && row->gameObject() != parent) rows.push_back(row);
    return rows;
}

}  // namespace Norvane
