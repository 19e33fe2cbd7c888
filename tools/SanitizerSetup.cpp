// Keeps the system's libraries out of the leak reports. Linked into the programs of a sanitizer build only.

/// Mesa keeps a few allocations in globals. Once SDL has unloaded it, they would count as leaks from code that can no
/// longer be named, not even in a suppression. Left loaded, they stay reachable.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// SDL talks to the desktop through D-Bus, which loses a buffer when it is shut down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// Mesa's software rasteriser shares its work among threads of its own, by means that the thread sanitizer cannot see
/// in a library built without it. SDL shares one description of each pixel format among the surfaces of every thread,
/// behind a lock of its own, which it cannot see either.
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\nrace:libgallium\nrace:libSDL2-2.0.so\nrace:lapfield::Bitmap::FromSurface\n";
}
