#include "engine/Gizmos.h"

#include "engine/Singleton.h"

namespace Engine {
namespace {

struct Record {
    Color color{1, 1, 1, 1};
    std::vector<Gizmos::Call> calls;
};

Record& State() {
    static Record record;
    return record;
}

const bool kReset = StaticState::Register([] { Gizmos::Clear(); });

}  // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(Color color) { State().color = color; }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    State().calls.push_back({Shape::Line, from, to, 0, State().color});
}

void Gizmos::DrawSphere(Vector3 center, float radius) {
    State().calls.push_back({Shape::Sphere, center, {}, radius, State().color});
}

void Gizmos::DrawCube(Vector3 center, Vector3 size) {
    State().calls.push_back({Shape::Cube, center, size, 0, State().color});
}

const std::vector<Gizmos::Call>& Gizmos::Calls() { return State().calls; }

void Gizmos::Clear() {
    State() = Record{};
}

}  // namespace Engine
