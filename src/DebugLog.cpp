/*
 * Holds the shared log pointer; resetting deletes the log, so it must come from new.
 */
#include "DebugLog.h"

DebugLog* DEBUGS = nullptr;

DebugLog::~DebugLog() {}

void resetDebugLog() {
  delete DEBUGS;
  DEBUGS = nullptr;
}
