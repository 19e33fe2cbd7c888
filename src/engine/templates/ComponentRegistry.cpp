/*
 * Creates components from the class names found in templates. The constructor registers the
 * engine's own classes, each stored as a small factory function under its type name, and Make
 * looks a name up and runs its factory.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/models/MeshRenderer.h"
#include "engine/models/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/Lighting.h"
#include "engine/render/Moving.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace lapfield {

// A class has to be added here, or later through Add, before a template that names it is built;
// otherwise Object::Build reports it as unknown and leaves it out.
ComponentRegistry::ComponentRegistry() {
    Add<Animator>();
    Add<Billboard>();
    Add<BoxCollider>();
    Add<Button>();
    Add<Camera>();
    Add<Canvas>();
    Add<CanvasGroup>();
    Add<EventTrigger>();
    Add<GlowEffect>();
    Add<GridLayoutGroup>();
    Add<Image>();
    Add<InputBlocker>();
    Add<Lighting>();
    Add<ParticleSystem>();
    Add<MeshRenderer>();
    Add<Moving>();
    Add<Palette>();
    Add<ScrollRect>();
    Add<SpriteRenderer>();
    Add<Text>();
    Add<TrailRenderer>();
}

// Every call makes a new component, which the caller owns.
std::unique_ptr<Component> ComponentRegistry::Make(std::string_view className) const {
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second();
}

} // namespace lapfield
