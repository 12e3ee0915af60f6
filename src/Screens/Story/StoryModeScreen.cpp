#include "Screens/Story/StoryModeScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"STORY MODE", {"The map of the eight worlds", "and their stages will be here."}},
    {"\x01ストーリーモード", {"\x01八つの世界とステージの", "\x01マップがここに入ります。"}},
};

}  // namespace

StoryModeScreen::StoryModeScreen() : StandInScreen("Screens/Story/StoryModeScreen", kTexts, 10), hidden(false) {}
