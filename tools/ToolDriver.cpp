/*
 * Drives the game through its screen manager: queued keys take effect as frames are processed, and
 * clearing pops screens until the stack is empty.
 */
#include "ToolDriver.h"

#include "KeyPresses.h"
#include "PngFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"

void ToolDriver::frames(int n) {
  for (int i = 0; i < n; i++) mgr->process();
}

void ToolDriver::key(SDLKey sym, bool down) { pushKeyEvent(sym, down); }

void ToolDriver::tap(SDLKey sym) { tapKey(mgr, sym); }

void ToolDriver::write(const std::string& path) { ok &= shootPng(video, path, tool); }

void ToolDriver::clear() {
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
}
