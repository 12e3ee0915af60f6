/*
 * Ignores events and focus changes; removal deletes the object, so it must be created with new.
 */
#include "Screens/Effects/CoveringTransition.h"

void CoveringTransition::gainFocus() {}
void CoveringTransition::lostFocus() {}
void CoveringTransition::process() {}
void CoveringTransition::start() {}
void CoveringTransition::removed() { delete this; }
void CoveringTransition::handler(SDL_Event*) {}
void CoveringTransition::handler() {}
