/*
 * Runs the adopted destroy functions newest first, popping each before its call so that one may
 * adopt another meanwhile.
 */
#include "framework/core/Singleton.h"

#include <vector>

namespace lapfield::Singletons {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void Adopt(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void TearDown() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace lapfield::Singletons
