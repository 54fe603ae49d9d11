#pragma once
// Content of the figure tests, written into the test world's content folder: a test character
// whose skeleton data has two suits with their own atlas textures, a single piece, a material of
// no skin ("root_shared"), a material and a skin whose names are too short for the naming
// convention, and the animations the test animators play.
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/Skeleton.h"
#include "engine/media/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "figures/CharacterSkeleton.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Norvane::figtest {

inline constexpr const char* kSuitA = "skin_chr01T_0suitA";
inline constexpr const char* kSuitB = "skin_chr01T_0suitB";
inline constexpr const char* kPiece = "skin_chr01T_1hair1";

inline void Write(const testkit::TestWorld& world, const std::string& relative, std::string_view text) {
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / relative, text);
}

inline const char* kSkeletonData = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "attachment": "body"}, {"name": "coat", "attachment": "coat"},
            {"name": "hair", "attachment": "hair"}],
  "skins": [
    {"name": "default", "attachments": {"body": ["body"]}},
    {"name": "short_skin"},
    {"name": "skin_chr01T_0suitA", "attachments": {"coat": ["coat"], "hair": ["hair"]}},
    {"name": "skin_chr01T_0suitB", "attachments": {"coat": ["coat"]}},
    {"name": "skin_chr01T_1hair1", "attachments": {"hair": ["hair"]}},
    {"name": "skin_chr01T_2hat_1"}
  ],
  "animations": [{"name": "A", "duration": 1}, {"name": "B", "duration": 1}, {"name": "T", "duration": 0.25},
                 {"name": "main_idle", "duration": 2}, {"name": "R1", "duration": 0.5}, {"name": "R2", "duration": 0.5}],
  "atlases": [{"name": "page",
    "materials": ["skin_chr01T_0suitA_mat", "skin_chr01T_0suitB_mat", "skin_chr01T_1hair1_mat", "root_shared", "tiny_mat"],
    "texturePaths": [
      {"material": "skin_chr01T_0suitA_mat", "path": "Assets/Resources/Skeleton/Test/suitA.png"},
      {"material": "skin_chr01T_0suitB_mat", "path": "Assets/Resources/Skeleton/Test/suitB.png"},
      {"material": "skin_chr01T_1hair1_mat", "path": "Assets/Resources/Skeleton/Test/hair1.png"}]}]
})";

// Base layer: A (looping, replaces), B (not looping, replaces), Nothing (no animation of its
// name, queued with mix 0.4); the triggers toB and toNothing lead there from A.
inline const char* kController = R"({
  "parameters": [{"name": "main_idle", "type": "Trigger"}, {"name": "main_idle_speak", "type": "Trigger"},
                 {"name": "speak", "type": "Bool"}, {"name": "toB", "type": "Trigger"},
                 {"name": "toNothing", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "A", "length": 1, "loop": true,
     "behaviours": [{"type": "StatoraToAnimationHandle", "values": {"loop": true, "breakLast": true}}],
     "transitions": [{"to": "B", "conditions": [{"parameter": "toB", "mode": "If"}]},
                     {"to": "Nothing", "conditions": [{"parameter": "toNothing", "mode": "If"}]}]},
    {"name": "B", "length": 1, "loop": true,
     "behaviours": [{"type": "StatoraToAnimationHandle", "values": {"loop": false, "breakLast": true}}]},
    {"name": "Nothing", "length": 1,
     "behaviours": [{"type": "StatoraToAnimationHandle", "values": {"breakLast": false, "mix": 0.4}}]}]}]
})";

// A character template: the figure on the root (skeleton below "Skeleton"), the animator with
// `controller`, a "New Sprite" child; `skeleton` "" leaves the figure without its skeleton.
inline std::string FigureTemplate(const std::string& dataPath, const std::string& controller,
                                  const std::string& skeleton = "Skeleton") {
    return R"({"name": "figure", "components": [
      {"type": "CharacterSkeleton", "skeleton": ")" + skeleton + R"(",
       "animationReferenceAssets": ["A", "B", "T", "main_idle", "R1", "R2"],
       "transitionFrom": ["A"], "transitionTo": ["B"], "transitionAnimation": ["T"]},
      {"type": "Animator", "controller": ")" + controller + R"("}],
     "children": [
      {"name": "Skeleton", "components": [{"type": "SkeletonAnimation", "skeletonDataAsset": ")" + dataPath + R"("},
                                          {"type": "SkeletonAnimationHandle"}]},
      {"name": "New Sprite", "components": [{"type": "SpriteRenderer", "sortingOrder": 3}]}]})";
}

// The test character "01T" (and whatever `controller` text the test asks for).
inline void WriteCharacter(const testkit::TestWorld& world, const std::string& code = "01T",
                           const std::string& controller = kController, const std::string& skeleton = "Skeleton") {
    Write(world, "Skeleton/Test/data.json", kSkeletonData);
    for (const char* t : {"suitA", "suitB", "hair1"}) Write(world, std::string("Skeleton/Test/") + t + ".json", R"({"width": 8, "height": 8})");
    Write(world, "Skeleton/place_holder.json", R"({"width": 2, "height": 2})");
    Write(world, "Skeleton/Test/" + code + "_animator.json", controller);
    Write(world, "Prefabs/Skeleton/" + code + ".prefab.json",
          FigureTemplate("Skeleton/Test/data", "Skeleton/Test/" + code + "_animator", skeleton));
}

// The shared atlas material of that name of the figure's data, or nullptr.
inline Engine::Material* MaterialOf(const CharacterSkeleton& figure, std::string_view name) {
    const Engine::SkeletonComponent* sc = figure.skeleton.Get();
    if (!sc || !sc->skeleton()) return nullptr;
    for (const auto& atlas : sc->skeleton()->data().atlases())
        for (const auto& m : atlas.materials)
            if (m->name() == name) return m.get();
    return nullptr;
}

// The name of the texture a material shows ("" for none).
inline std::string TextureOf(const CharacterSkeleton& figure, std::string_view material) {
    Engine::Material* m = MaterialOf(figure, material);
    return m && m->mainTexture() ? m->mainTexture()->name() : std::string();
}

}  // namespace Norvane::figtest
