/*
 * Chooses between copying the still solids from a kept picture and drawing them every frame, and
 * asks for the copy function only once the request allows it.
 */
#include "platform/graphics/StillPictureChoice.h"

#include "engine/core/Log.h"
#include "platform/graphics/DeviceTraits.h"

namespace lapfield {

CopyImageFunction KeptPictureFor(StillDrawing still) {
    if (still == StillDrawing::Anew || still == StillDrawing::Redrawn) {
        Log::Info("The still scene is drawn {} each frame, as asked",
                  still == StillDrawing::Anew ? "anew" : "from its buffers");
        return nullptr;
    }
    // Only WhereItPays depends on the kind of device: Cached goes past this test even on a GPU.
    if (still == StillDrawing::WhereItPays && !IsSoftware()) {
        Log::Info(
            "The still scene is drawn from its buffers each frame, into multisampled buffers dropped once resolved: a "
            "GPU would load and store a kept picture whole in every frame");
        return nullptr;
    }
    // Even Cached ends with null when no copy function is found, so a caller must be ready to draw
    // the solids each frame.
    const CopyImageFunction copy = FindCopyImage();
    if (!copy)
        Log::Info("The device cannot copy pictures, so the still scene is drawn from its buffers each frame");
    else if (still == StillDrawing::WhereItPays)
        Log::Info("The still scene is kept in a picture that each frame starts from: a software rasteriser copies "
                  "back only what the frame before drew over");
    else
        Log::Info("The still scene is kept in a picture that each frame starts from, as asked");
    return copy;
}

} // namespace lapfield
