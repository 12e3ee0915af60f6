// For fuzz targets of readers that write to the debug overlay: its lines go nowhere,
// since the overlay and the screens under it are not built into the target. Without
// the overlay's type information the vtable-pointer check cannot run, so such targets
// are built with -fno-sanitize=vptr.
#pragma once

#include "Screens/ScreenDebug.h"

ScreenDebug* DEBUGS = nullptr;
void ScreenDebug::log(const char*, ...) {}
