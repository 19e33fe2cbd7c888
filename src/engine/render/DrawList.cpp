/*
 * Builds a frame from the scene tree in two passes. Survey first settles which camera and which
 * lights count, since these may stand below or after the objects they affect; Draw then carries a
 * DrawContext from parent to child and hands the live drawables to the Collector. Build frames
 * both: layout before, and afterwards the background and glow, which depend on what the passes
 * found.
 */
#include "engine/render/DrawList.h"

#include "engine/Engine.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ScenePose.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Collector.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/Moving.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace lapfield {
namespace {

constexpr Color NO_SCENE_BACKGROUND{0.0f, 0.0f, 0.0f};

template <class T>
T* Live(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

Layer LayerOf(const Object& object, Layer ofParent) {
    return object.OwnLayer() == Layer::Inherit ? ofParent : object.OwnLayer();
}

class Walk {
public:
    // Survey has to come first: it sets the camera and fills the lights that are copied here.
    // Without a camera `scene_` keeps its defaults, and Draw then shows only what is on the
    // interface.
    explicit Walk(Collector& collector) : collector_(collector) {
        interface_.projection = Camera::InterfaceProjection();
        Survey(Engine::Get().GetScene().Root(), Layer::Scene);
        interface_.light = LightOf(Layer::UI);
        if (!camera_)
            return;
        scene_.light = LightOf(camera_->layer);
        scene_.projection = camera_->ViewProjection();
        scene_.rotation = camera_->Owner().Rotation();
        scene_.eye = Vec4(camera_->Owner().Position(), 1.0f);
    }

    [[nodiscard]] const Camera* SceneCamera() const { return camera_; }

    // Parents draw before their children. A hidden object, or one faded to 0, ends the walk for
    // its whole subtree, since no group below can multiply 0 back up.
    void Draw(const Object& object, const DrawContext& parent, Layer parentLayer = Layer::Scene) {
        if (!object.IsShown())
            return;
        const Layer layer = LayerOf(object, parentLayer);
        DrawContext context = Place(object, parent);
        if (context.alpha <= 0.0f)
            return;
        if (context.onInterface || (camera_ && camera_->layer == layer))
            DrawComponents(object, context);
        // Set after the object's own components are drawn, so it narrows only the children. A view
        // from 50 to 300 in a parent clip from 0 to 200 becomes 50 to 200; one wholly outside
        // shrinks to an empty rectangle on the edge.
        if (object.HasRect() && object.Get<ScrollRect>()) {
            const Rect view = Canvas::ScreenRect(object);
            context.clip = {glm::clamp(view.min, parent.clip.min, parent.clip.max),
                            glm::clamp(view.max, parent.clip.min, parent.clip.max)};
        }
        for (int i = 0; i < object.ChildCount(); ++i)
            Draw(object.Child(i), context, layer);
    }

private:
    /// Finds the camera and the lights, which may stand anywhere in the tree.
    void Survey(const Object& object, Layer parentLayer) {
        if (!object.IsShown())
            return;
        const Layer layer = LayerOf(object, parentLayer);
        if (const auto* lighting = Live<Lighting>(object))
            LightOf(layer) = lighting->light;
        const auto* camera = Live<Camera>(object);
        // With equal priorities the later camera in the tree wins: of 1, 2, 2 the third is taken.
        if (camera && camera->layer != Layer::UI && (!camera_ || camera->priority >= camera_->priority))
            camera_ = camera;
        for (int i = 0; i < object.ChildCount(); ++i)
            Survey(object.Child(i), layer);
    }

    // Expects a resolved layer, no greater than Layer::UI, which sizes the array.
    [[nodiscard]] Light& LightOf(Layer layer) { return lights_[static_cast<std::size_t>(layer)]; }

    [[nodiscard]] const Viewpoint& ViewpointOf(const DrawContext& context) const {
        return context.onInterface ? interface_ : scene_;
    }

    // Works on a copy, so siblings don't affect each other. The interface flags must be settled
    // before the billboard step, which picks its viewpoint by them.
    [[nodiscard]] DrawContext Place(const Object& object, const DrawContext& parent) const {
        DrawContext context = parent;
        context.matrix = parent.matrix * object.LocalMatrix();
        if (object.OwnLayer() != Layer::Inherit)
            context.onInterface = object.OwnLayer() == Layer::UI;
        if (object.HasRect() && object.Get<Canvas>())
            context.onInterface = context.onCanvas = true;
        // An object below a canvas that chooses a scene layer leaves the canvas, and its children
        // stay off it until another Canvas.
        context.onCanvas = context.onCanvas && context.onInterface;
        if (const auto* group = Live<CanvasGroup>(object))
            context.alpha *= group->alpha;
        context.moving = context.moving || Live<Moving>(object) || Live<Animator>(object);

        const Vec3 origin(context.matrix[3]);
        if (Live<Billboard>(object)) {
            // Keeps the place and scale but takes the camera's rotation; children inherit the
            // turned matrix.
            context.matrix = ComposeMatrix(origin, ViewpointOf(context).rotation, object.WorldScale());
            context.onBillboard = true;
        }
        if (!context.groupOrigin && (context.onBillboard || object.HasRect()))
            context.groupOrigin = origin;
        return context;
    }

    void DrawComponents(const Object& object, const DrawContext& context) {
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (!drawable || !drawable->IsLive())
                continue;
            collector_.MoveTo(context, ViewpointOf(context), *drawable);
            collector_.Draw();
        }
    }

    Collector& collector_;
    const Camera* camera_ = nullptr;
    std::array<Light, static_cast<std::size_t>(Layer::UI) + 1> lights_{};
    Viewpoint scene_;
    // Only its projection and light are set; its eye and rotation keep their defaults.
    Viewpoint interface_;
};

} // namespace

void DrawList::Build(Atlas& atlas) {
    Canvas::UpdateLayout();
    const ScenePose pose;
    DrawContext screen;
    screen.clip.max = Canvas::ScreenSize();
    Collector collector(*this, atlas, screen.clip.max);
    Walk walk(collector);
    walk.Draw(Engine::Get().GetScene().Root(), screen);
    collector.Finish();

    const Camera* camera = walk.SceneCamera();
    const GlowEffect* effect = camera ? Live<GlowEffect>(camera->Owner()) : nullptr;
    // A backdrop met while drawing beats the camera's own background, so this is read after the
    // walk.
    background = collector.Backdrop().value_or(camera ? camera->background : NO_SCENE_BACKGROUND);
    glow = effect ? effect->intensity : 0.0f;
}

} // namespace lapfield
