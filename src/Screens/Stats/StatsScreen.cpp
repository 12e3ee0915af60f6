#include "Screens/Stats/StatsScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"STATISTICS", {"The records of every mode", "and your play time will be here."}},
    {"\x01きろく", {"\x01すべてのモードのきろくと", "\x01プレイ時間がここに入ります。"}},
};

}  // namespace

StatsScreen::StatsScreen() : StandInScreen("Screens/Stats/StatsScreen", kTexts, 14) {}
