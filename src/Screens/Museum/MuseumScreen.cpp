#include "Screens/Museum/MuseumScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"MUSEUM", {"The pieces you collect", "will be shown here."}},
    {"\x01ミュージアム", {"\x01あつめた品を", "\x01ここにかざります。"}},
};

}  // namespace

MuseumScreen::MuseumScreen(const StandInParent* from) : StandInScreen("Screens/Museum/MuseumScreen", kTexts, 14) {
  if (from != nullptr) parent = *from;
}
