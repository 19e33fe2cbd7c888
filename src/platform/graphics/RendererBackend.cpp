#include "platform/graphics/RendererBackend.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <SDL_video.h>

#include <algorithm>
#include <vector>

namespace lapfield {
namespace {

constexpr int SAMPLES = 4;

/// A few rectangles are drawn again one by one; many, as the one that holds them all.
std::vector<Rect> Repairs(const std::vector<Rect>& repairs) {
    constexpr std::size_t MOST = 4;
    if (repairs.size() <= MOST)
        return repairs;
    Rect all = repairs.front();
    for (const Rect& repair : repairs)
        all = {glm::min(all.min, repair.min), glm::max(all.max, repair.max)};
    return {all};
}

} // namespace

bool Renderer::Backend::DrawFrame(const Viewport* window) {
    // Blending may dim the glow that the alpha channel holds, but never adds to it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    FitScreen();
    // A list built again brings the still scene's repairs only once, in the round that found them.
    std::vector<Rect> repairs;
    do {
        list.Build(atlas);
        repairs.insert(repairs.end(), list.still.repairs.begin(), list.still.repairs.end());
    } while (atlas.MakeRoom());
    list.still.repairs = std::move(repairs);
    drawCalls = 0;
    meshTriangles = 0;
    Upload();
    if (meshProgram) {
        meshBuffers.Update(list.meshes);
        meshProgram->Upload(list);
    }
    UploadStill();

    const bool smoothed = multisampled && !(list.scene.empty() && list.still.batches.empty());
    const bool intoWindow = DrawScene(smoothed, window && GoesStraightToWindow(*window, smoothed));
    if (list.glow > 0.0f)
        glow.Apply(*frame, list.glow);
    if (std::ranges::any_of(list.overlay, [](const Batch& batch) { return batch.state.surface != Surface::Flat; }))
        Clear({}, GL_DEPTH_BUFFER_BIT);
    DrawBatches(vertices, list.overlay);
    // What the frame shows is its colour alone: the next frame clears its depth, or copies it back from the picture.
    if (invalidates)
        frame->Invalidate(GL_DEPTH_BUFFER_BIT);
    return intoWindow;
}

bool Renderer::Backend::GoesStraightToWindow(const Viewport& window, bool smoothed) const {
    // A resolve keeps its place and size, and the window has neither depth for the interface nor a texture for the
    // glow. The picture must fill the window, for nothing else blackens the rest.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    return windowTakesResolve && smoothed && list.glow <= 0.0f && window.x == 0 && window.y == 0 &&
           window.width == frame->Width() && window.height == frame->Height() && width == window.width &&
           height == window.height &&
           std::ranges::all_of(list.overlay, [](const Batch& batch) { return batch.state.surface == Surface::Flat; });
}

bool Renderer::Backend::ResolveIntoWindow() {
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, frame->Width(), frame->Height());
    Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
    if (glGetError() == GL_NO_ERROR)
        return true;
    Log::Info("The window cannot take the multisampled picture, so it is resolved into a picture of its own first");
    windowTakesResolve = false;
    return false;
}

void Renderer::Backend::MakeWindowOpaque() const {
    if (!windowHasAlpha)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::Backend::FitScreen() {
    const int width = std::max(Engine::Get().ScreenWidth(), 1);
    const int height = std::max(Engine::Get().ScreenHeight(), 1);
    if (frame && frame->Width() == width && frame->Height() == height)
        return;
    frame.emplace(width, height, DepthBuffer::With);
    if (!frame->IsComplete())
        Log::Error("The device cannot draw {}x{} pixels", width, height);
    multisampled.reset();
    if (multisample) {
        multisampled.emplace(width, height, DepthBuffer::With, SAMPLES);
        if (!multisampled->IsComplete())
            multisampled.reset();
    }
    cache.reset();
    cacheDrawn = false;
    stale.Resize(width, height);
    if (copyImage) {
        cache.emplace(width, height, DepthBuffer::With, multisampled ? SAMPLES : 1);
        if (!cache->IsComplete())
            cache.reset();
    }
    // Drivers compile a shader at its first use, which would otherwise stall the switch to a world that glows.
    glow.Apply(*frame, 0.0f);
}

void Renderer::Backend::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    Fill(bufferBytes, list.vertices, GL_STREAM_DRAW);
    textured.Use();
    glUniform1f(textured.Uniform("texelSize"), 1.0f / static_cast<float>(atlas.Side()));
}

void Renderer::Backend::UploadStill() {
    const StillScene& still = list.still;
    const bool rebuilt = still.generation != stillGeneration;
    if (!rebuilt && still.repairs.empty() && still.vertices.size() == stillUploaded)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, stillVertices.Get());
    const auto bytes = static_cast<GLsizeiptr>(still.vertices.size() * sizeof(Vertex));
    if (!rebuilt && still.repairs.empty() && bytes <= stillBytes) {
        // Only batches were added: the rest of the buffer stands.
        const std::span<const Vertex> added = std::span(still.vertices).subspan(stillUploaded);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(stillUploaded * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(added.size_bytes()), added.data());
    } else {
        Fill(stillBytes, still.vertices, GL_STATIC_DRAW);
    }
    if (rebuilt)
        cacheDrawn = false;
    stillGeneration = still.generation;
    stillUploaded = still.vertices.size();
}

bool Renderer::Backend::DrawScene(bool smoothed, bool intoWindow) {
    const RenderTarget& target = smoothed ? *multisampled : *frame;
    const bool cached = DrawStill(target);
    DrawBatches(vertices, list.scene);
    // Nothing else draws into the multisampled target, so the next frame need only restore what this one drew over.
    if (cached && smoothed)
        stale.Mark(list.vertices, list.scene, list.meshes);
    else
        stale.MarkAll();
    if (!smoothed)
        return false;
    const bool resolvedIntoWindow = intoWindow && ResolveIntoWindow();
    if (!resolvedIntoWindow) {
        // The resolve covers all of the frame, whose last picture a tiling GPU need then not load.
        if (invalidates)
            frame->Invalidate(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        frame->BindForDrawing();
        Copy(*multisampled, {0, 0, frame->Width(), frame->Height()});
    }
    // Only a frame started from the kept picture needs the samples of the one before, where it did not draw.
    if (!cached && invalidates)
        multisampled->Invalidate(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return resolvedIntoWindow;
}

bool Renderer::Backend::DrawStill(const RenderTarget& target) {
    const std::vector<Batch>& batches = list.still.batches;
    // The picture has the samples of the target: the scene is multisampled wherever it has still solids.
    const bool cached = cache && !batches.empty();
    if (!cached) {
        target.BindForDrawing();
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawBatches(stillVertices, batches);
        return false;
    }
    cache->BindForDrawing();
    if (!cacheDrawn || cachedBackground != list.background || !list.still.repairs.empty() ||
        cachedBatches < batches.size())
        stale.MarkAll();
    if (!cacheDrawn || cachedBackground != list.background) {
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        cachedBatches = 0;
        cacheDrawn = true;
        cachedBackground = list.background;
    }
    for (const Rect& repair : Repairs(list.still.repairs)) {
        const Rect whole{Vec2(0.0f), Vec2(cache->Width(), cache->Height())};
        SetScissor(repair, whole);
        glEnable(GL_SCISSOR_TEST);
        Clear(list.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawBatches(stillVertices, std::span(batches).first(cachedBatches), &repair);
    }
    DrawBatches(stillVertices, std::span(batches).subspan(cachedBatches));
    cachedBatches = batches.size();
    if (stale.All()) {
        cache->CopyInto(target, copyImage);
    } else {
        for (const auto& [x, y, width, height, depth] : stale.Runs())
            cache->CopyInto(target, copyImage, x, y, width, height, depth);
    }
    target.BindForDrawing();
    return true;
}

void Renderer::Backend::DrawBatches(const GlBuffer& from, std::span<const Batch> batches, const Rect* within) {
    if (batches.empty())
        return;
    BindVertices(from);
    atlas.Bind();
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const auto& [state, first, count, mesh] = batches[i];
        SetScissor(state.clip, within ? *within : state.clip);
        Switch(GL_BLEND, state.surface != Surface::Solid);
        Switch(GL_DEPTH_TEST, state.surface != Surface::Flat);
        glDepthMask(state.surface == Surface::Solid);
        ++drawCalls;
        if (mesh < 0) {
            (state.textured ? textured : plain).Use();
            glDrawArrays(GL_TRIANGLES, first, count);
            continue;
        }
        // The instances of one call are drawn in turn, each as the call of its own would draw it.
        const MeshDraw& draw = list.meshes[static_cast<std::size_t>(mesh)];
        std::size_t alike = 1;
        while (i + alike < batches.size() && batches[i + alike].mesh >= 0 && batches[i + alike].state == state &&
               DrawAlike(draw, list.meshes[static_cast<std::size_t>(batches[i + alike].mesh)]))
            ++alike;
        const MeshBuffers::Uploaded& uploaded = meshBuffers.Of(draw);
        meshProgram->Draw(draw, mesh, static_cast<int>(alike), uploaded);
        meshTriangles += uploaded.corners / 3 * static_cast<int>(alike);
        i += alike - 1;
        BindVertices(from);
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace lapfield
