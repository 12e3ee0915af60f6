/*
 * Decodes the PNG pictures compiled into the program, looked up by their LauncherPicture number.
 * Each call decodes anew and gives the caller a picture of its own.
 */
#include "LauncherPictures.h"

#include <FL/Fl_PNG_Image.H>

#include "LauncherPictureData.h"

namespace {

struct PictureBytes {
  const char* name;
  const unsigned char* data;
  int size;
};

// The enum value is the index, so the entries must stay in the order of LauncherPicture.
const PictureBytes PICTURES[PICTURE_COUNT] = {
    {"banner.png", LAUNCHER_PNG_BANNER, (int)sizeof LAUNCHER_PNG_BANNER},
    {"keys_player1.png", LAUNCHER_PNG_KEYS_PLAYER1, (int)sizeof LAUNCHER_PNG_KEYS_PLAYER1},
    {"keys_player2.png", LAUNCHER_PNG_KEYS_PLAYER2, (int)sizeof LAUNCHER_PNG_KEYS_PLAYER2},
    {"pad_and_mouse.png", LAUNCHER_PNG_PAD_AND_MOUSE, (int)sizeof LAUNCHER_PNG_PAD_AND_MOUSE},
    {"version_link.png", LAUNCHER_PNG_VERSION_LINK, (int)sizeof LAUNCHER_PNG_VERSION_LINK},
    {"icon.png", LAUNCHER_PNG_ICON, (int)sizeof LAUNCHER_PNG_ICON},
};

}  // namespace

std::unique_ptr<Fl_RGB_Image> loadLauncherPicture(LauncherPicture which) {
  const PictureBytes& bytes = PICTURES[which];
  auto picture = std::make_unique<Fl_PNG_Image>(bytes.name, bytes.data, bytes.size);
  // The toolkit reports a failed decode through fail() and still returns an object, so it is
  // turned into null here.
  if (picture->fail() != 0 || picture->w() <= 0) return nullptr;
  return picture;
}
