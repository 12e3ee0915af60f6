/*
 * Saves even when no screen manager exists; only the icon is skipped then.
 */
#include "Screens/SaveFileIcon.h"

#include "Engine/SaveFile.h"
#include "Screens/ScreenManager.h"

int savePlayersEncrypt(int frames) {
  if (globalScreenManager != nullptr) {
    globalScreenManager->ShowSaving(frames);
  }
  return savePlayersEncrypt();
}
