// The character selection's pictures where the screen lays them: no portrait stands
// under the letters of "PLAYER SELECT", and the option panels leave the chosen
// characters' faces as they show without them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "PLIB.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "support/ManagerFixture.h"

namespace {

struct Area {
  int x, y, w, h;
};
// Where the portraits keep their faces, player 1's on the left, player 2's on the right.
const Area FACE[2] = {{22, 36, 38, 34}, {262, 36, 38, 34}};
// The title's last frame and where the screen lays it.
const Area BANNER = {78, 10, 165, 70};
const int BANNER_REST_FRAME = 15;
const int REST_X[2] = {-15, 175};

constexpr int kIntro = 31, kSettle = 12;

class SelectionLayout : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    frame = CreateBuffer(320, 240);
  }
  void TearDown() override {
    SDL_FreeSurface(frame);
    ManagerTest::TearDown();
  }

  PlayerSelectScreen* choosing(int mode, bool two, bool stances, bool cpu) {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    auto* s = new PlayerSelectScreen(mode, two, stances, cpu);
    mgr->addScreen(s);
    runFrames(kIntro + kSettle);
    return s;
  }

  // The pixels of an area as the screen draws it now.
  std::vector<unsigned> shown(PlayerSelectScreen* s, Area a) {
    SDL_FillRect(frame, nullptr, 0);
    s->draw(frame);
    std::vector<unsigned> out;
    for (int y = a.y; y < a.y + a.h; y++)
      for (int x = a.x; x < a.x + a.w; x++) out.push_back(GetPixel(frame, x, y));
    return out;
  }

  static int differing(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
    return n;
  }

  // Taps a key and compares the face at every frame of the step it leads to, the change
  // frames included, with the face as it shows with no panel over it.
  void expectFaceClear(PlayerSelectScreen* s, int side, const std::vector<unsigned>& bare,
                       std::initializer_list<SDLKey> keys) {
    for (SDLKey key : keys) {
      tapKey(key);
      for (int f = 0; f < 6; f++) {
        EXPECT_EQ(differing(shown(s, FACE[side]), bare), 0)
            << "side " << side + 1 << ", step " << (side ? s->player2.step : s->player1.step) << ", frame " << f;
        runFrames(1);
      }
    }
  }

  SDL_Surface* frame = nullptr;
};

TEST_F(SelectionLayout, NoPortraitStandsUnderTheTitlesLetters) {
  PlayerSelectScreen* s = choosing(14, true, true, false);
  SDL_Surface* banner = LoadImageLib(&QuillonEPLib, PLIB_sprites_common_player_select_banner_animplayerselect_png);
  ASSERT_NE(banner, nullptr);
  SDL_Surface* alone = CreateBuffer(320, 240);
  SDL_SetColorKey(banner, SDL_SRCCOLORKEY, SDL_MapRGB(banner->format, 255, 0, 255));
  SDL_FillRect(alone, nullptr, 0);
  SDL_Rect part = {Sint16(BANNER_REST_FRAME * BANNER.w), 0, Uint16(BANNER.w), Uint16(BANNER.h)};
  SDL_Rect at = {Sint16(BANNER.x), Sint16(BANNER.y), 0, 0};
  SDL_BlitSurface(banner, &part, alone, &at);
  std::vector<std::pair<int, int>> letters;
  for (int y = BANNER.y; y < BANNER.y + BANNER.h; y++)
    for (int x = BANNER.x; x < BANNER.x + BANNER.w; x++)
      if (GetPixel(alone, x, y) != 0) letters.emplace_back(x, y);
  ASSERT_FALSE(letters.empty());
  for (int slot = 0; slot < GRID_SLOTS; slot++) {
    for (int side = 0; side < 2; side++) {
      SDL_Surface* picture = side ? s->portraitRight[slot].get() : s->portrait[slot].get();
      if (picture == nullptr) continue;
      SDL_FillRect(alone, nullptr, 0);
      DrawImage(alone, picture, REST_X[side], 0);
      int under = 0;
      for (auto [x, y] : letters) under += GetPixel(alone, x, y) != 0;
      EXPECT_EQ(under, 0) << "slot " << slot << ", side " << side + 1;
    }
  }
  SDL_FreeSurface(alone);
  SDL_FreeSurface(banner);
}

TEST_F(SelectionLayout, TheOptionPanelsLeaveTheChosenCharactersFaces) {
  // Player 1's chosen face with no panel beside it: one player alone, ready, shows its
  // panels on the right.
  PlayerSelectScreen* s = choosing(1, false, false, false);
  for (int i = 0; i < 3; i++) tapKey(SDLK_s);
  ASSERT_EQ(s->player1.step, CHOICE_READY);
  const std::vector<unsigned> bareLeft = shown(s, FACE[0]);

  SCOPED_TRACE("one player against the computer");
  s = choosing(14, false, true, true);
  tapKey(SDLK_s);
  expectFaceClear(s, 0, bareLeft, {SDLK_RIGHT, SDLK_s, SDLK_LEFT, SDLK_s, SDLK_RIGHT});

  // Two players: player 2's face bare once it is ready, while player 1 still chooses.
  s = choosing(14, true, true, false);
  for (int i = 0; i < 4; i++) tapKey(SDLK_END);
  ASSERT_EQ(s->player2.step, CHOICE_READY);
  const std::vector<unsigned> bareRight = shown(s, FACE[1]);
  s = choosing(14, true, true, false);
  tapKey(SDLK_END);
  expectFaceClear(s, 1, bareRight, {SDLK_KP6, SDLK_END, SDLK_KP4, SDLK_END, SDLK_KP6});
  tapKey(SDLK_s);
  expectFaceClear(s, 0, bareLeft, {SDLK_RIGHT, SDLK_s, SDLK_LEFT, SDLK_s, SDLK_RIGHT});
}

}  // namespace
