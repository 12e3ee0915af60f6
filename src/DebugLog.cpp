#include "DebugLog.h"

DebugLog* DEBUGS = nullptr;

DebugLog::~DebugLog() {}
