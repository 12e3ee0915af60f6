#include "Screens/Shop/ShopScreen.h"

namespace {

const StandInTexts kTexts[2] = {
    {"ILVO WORKS SHOP", {"Items for your journey", "will be sold here."}},
    {"\x01イルヴォ・ワークス・ショップ", {"\x01たびに役立つ品を", "\x01ここで売ります。"}},
};

}  // namespace

ShopScreen::ShopScreen(const StandInParent& from) : StandInScreen("Screens/Shop/ShopScreen", kTexts, 14) {
  parent = from;
}
