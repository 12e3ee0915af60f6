#include "Screens/MakingOf/MakingOfScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"MAKING-OF", {"The making-of slides that", "your play unlocks will be here."}},
    {"\x01メイキング", {"\x01プレイで見られるようになる", "\x01メイキングのスライドがここに入ります。"}},
};

}  // namespace

MakingOfScreen::MakingOfScreen() : StandInScreen("Screens/MakingOf/MakingOfScreen", kTexts, 14) {}
