#pragma once
// Repeated rows made from a template row: the template stays hidden beside its copies, which are
// named by their index and laid out by the container.
//
//   UIRows::FillGroupView<GoalCardView>(cardTemplate_, count, [&](int i, GoalCardView* row) { ... });
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace Norvane {

class UIRows {
public:
    // Replaces the rows of the template's container by `count` new copies.
    template <class T>
    static void FillGroupView(T* templ, int count, const std::function<void(int, T*)>& callback);
    // Keeps the rows there are, adds the missing ones and refills the first `count`.
    template <class T>
    static void UpdateGroupView(T* templ, int count, const std::function<void(int, T*)>& callback);

private:
    static Engine::GameObject* RowParent(Engine::GameObject* templ);
    static Engine::GameObject* CloneRow(Engine::GameObject* templ, Engine::GameObject* parent, int index);
    static void DestroyRow(Engine::GameObject* row);
    static void FinishRows(Engine::GameObject* templ, Engine::GameObject* parent);
};

template <class T>
void UIRows::FillGroupView(T* templ, int count, const std::function<void(int, T*)>& callback) {
    if (!templ) return;
    Engine::GameObject* parent = RowParent(templ->gameObject());
    if (!parent) return;
    // The container itself is not a row, even when it carries a T.
    std::vector<Engine::Ref<Engine::GameObject>> old;
    for (T* row : parent->template GetComponentsInChildren<T>(false))
        if (row->gameObject() != templ->gameObject() && row->gameObject() != parent) old.emplace_back(row->gameObject());
    for (auto& row : old) DestroyRow(row.Get());
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* clone = CloneRow(templ->gameObject(), parent, i);
        T* row = clone ? clone->template GetComponent<T>() : nullptr;
        if (row && callback) callback(i, row);
    }
    FinishRows(templ->gameObject(), parent);
}

template <class T>
void UIRows::UpdateGroupView(T* templ, int count, const std::function<void(int, T*)>& callback) {
    if (!templ) return;
    Engine::GameObject* parent = RowParent(templ->gameObject());
    if (!parent) return;
    std::vector<Engine::Ref<T>> rows;
    for (T* row : parent->template GetComponentsInChildren<T>(false))
        if (!row->IsDestroying() && row->gameObject() != parent) rows.emplace_back(row);
    for (int i = 0; i < count; ++i) {
        T* row = i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)].Get() : nullptr;
        if (!row) {
            Engine::GameObject* clone = CloneRow(templ->gameObject(), parent, i);
            row = clone ? clone->template GetComponent<T>() : nullptr;
        }
        if (row && callback) callback(i, row);
    }
    FinishRows(templ->gameObject(), parent);
}

}  // namespace Norvane
