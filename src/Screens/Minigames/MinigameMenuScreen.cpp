#include "Screens/Minigames/MinigameMenuScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"MINIGAMES", {"The handheld with its six", "minigames will be here."}},
    {"\x01ミニゲーム", {"\x01六つのミニゲームの入った", "\x01ゲーム機がここに入ります。"}},
};

}  // namespace

MinigameMenuScreen::MinigameMenuScreen() : StandInScreen("Screens/Minigames/MinigameMenuScreen", kTexts, 14) {}
