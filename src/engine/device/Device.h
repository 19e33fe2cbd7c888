// What the engine needs of the machine it runs on. The platform layer provides each piece.
#pragma once

#include "engine/device/AdSdk.h"
#include "engine/device/Audio.h"
#include "engine/device/Clock.h"
#include "engine/device/EventSink.h"
#include "engine/device/Http.h"
#include "engine/device/SaveFile.h"
#include "engine/device/System.h"

namespace lapfield {

/// Everything here outlives the engine.
struct Device {
    Clock& clock;
    SaveFile& save;
    Audio& audio;
    Http& http;
    EventSink& events;
    System& system;
    AdSdk& ads;
};

} // namespace lapfield
