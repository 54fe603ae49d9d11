/*
 * Ties each media component class to the string that finds it in the component registry, so that a
 * name read from a template can become a component.
 */
#include "engine/media/MediaComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/Component.h"
#include "engine/media/Animation.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/SkeletonAnimation.h"

namespace Engine {

// The media component types by the names templates use.
void RegisterMediaComponents() {
    // The strings are what templates contain, so they must stay the same even when a class is
    // renamed.
    ComponentTypes::Add<AudioSource>("AudioSource");
    ComponentTypes::Add<AudioListener>("AudioListener");
    ComponentTypes::Add<Animator>("Animator");
    ComponentTypes::Add<Animation>("Animation");
    ComponentTypes::Add<PlayableDirector>("PlayableDirector");
    ComponentTypes::Add<SkeletonAnimation>("SkeletonAnimation");
    ComponentTypes::Add<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace Engine
