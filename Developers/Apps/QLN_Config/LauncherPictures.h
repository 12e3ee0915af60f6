// The pictures built into the launcher (made at build time with the rest of the content).
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>

enum LauncherPicture {
  PICTURE_BANNER,         // top of the main window
  PICTURE_KEYS_PLAYER1,   // player 1's keys
  PICTURE_KEYS_PLAYER2,   // player 2's keys
  PICTURE_PAD_AND_MOUSE,  // gamepad and mouse play
  PICTURE_VERSION_LINK,   // the version link's frames, 11 x 11 each, side by side
  PICTURE_ICON,           // both windows' icon
  PICTURE_COUNT
};

// NULL when the built-in bytes do not decode; the control then shows no picture.
std::unique_ptr<Fl_RGB_Image> loadLauncherPicture(LauncherPicture which);
