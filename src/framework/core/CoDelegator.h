// Hosts the routines of the plain managers, which have no object of their own.
#pragma once

#include "framework/core/SingletonComponent.h"

namespace lapfield {

class CoDelegator : public SingletonComponent<CoDelegator> {
public:
    static RoutineHandle Coroutine(Routine routine, CallSite where = CallSite::Here()) {
        return Instance().StartRoutine(std::move(routine), where);
    }
    static void StopCoroutineEx(RoutineHandle routine) { routine.Stop(); }
};

} // namespace lapfield
