/*
 * Loads the fonts, shared pictures and sounds through the real loading functions and checks what
 * arrives in the globals. The font test calls each listed preset by pointer and compares it with a
 * table of sizes; the two asset tests run initSprBlocks, initGameScreenSprites and initGameSounds
 * in that order, between opening and closing the mixer. Globals outlive a single test, so the
 * first asset test frees its chunks by hand, and the second goes through freeSharedAssets and
 * compares with values saved before loading.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <string>
#include <utility>
#include <vector>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "support/BuiltArchiveFixture.h"

namespace {

// The shared assets and fonts, loaded from the game's own built archive.
using qln_test::BuiltArchiveTest;

TEST_F(BuiltArchiveTest, EveryPresetMakesItsFontWithItsCellSize) {
  // One expected row per preset function; a preset whose size or format is changed on purpose
  // needs its row changed too. The name appears in failure messages.
  struct Preset {
    const char* name;
    Font* (*create)();
    int cell;
    int lineHeight;
    bool palettized;
  } presets[] = {
      {"debug", CreateDebugFont, 16, 12, false},
      {"mini", CreateTestMiniFontWhite, 8, 10, false},
      {"score", CreateTestScoreFont, 10, 10, false},
      {"score outline", CreateScoreOutlineFont, 10, 10, false},
      {"combo", CreateComboFont, 16, 10, false},
      {"combo outline", CreateComboOutlineFont, 16, 10, false},
      {"combo total", CreateComboTotalFont, 30, 10, false},
      {"combo total small", CreateComboTotalSmallFont, 23, 10, false},
      {"combo total smallest", CreateComboTotalSmallestFont, 11, 10, false},
      {"big numbers", CreateBigNumbersFont, 18, 10, false},
      {"puzzle white", CreatePuzzleWhiteFont, 16, 14, false},
      {"puzzle black", CreatePuzzleBlackFont, 16, 14, false},
      {"puzzle black palette", CreatePuzzleBlackFontPalette, 16, 14, true},
      {"puzzle black 2x", CreatePuzzleBlackFont2x, 32, 14, true},
      {"puzzle disabled", CreatePuzzleDisabledFont, 16, 14, false},
      {"moves available", CreateMovesAvailableNumbersFont, 12, 14, false},
      {"moves left", CreateMovesLeftNumbersFont, 12, 14, false},
      {"stage numbers", CreateMovesStageNumbersFont, 14, 14, false},
      {"percentage", CreatePercentageNumbersFont, 9, 14, false},
      {"making-of", CreateMakingOfNumbersFont, 9, 14, false},
      {"ruzi", CreateRuziFont, 6, 14, false},
      {"ruzi 2x", CreateRuziFont2x, 12, 14, false},
      {"racer", CreateRacerFont, 6, 14, false},
      {"racer big", CreateRacerBigFont, 7, 14, false},
      {"stats", CreateStatsFont, 7, 9, false},
      {"stats black", CreateStatsBlackFont, 7, 9, false},
      {"stats black palette", CreateStatsBlackFontPalette, 7, 9, true},
      {"minigame points", CreateMinigamePointsFont, 8, 14, false},
      {"stage numbers small", CreateStageNumbersSmallFont, 9, 14, false},
      {"story numbers", CreateStoryNumbersFont, 5, 14, false},
      {"story stage numbers", CreateStoryStageNumbersFont, 10, 14, false},
      {"story percentage", CreateStoryPercentageNumbersFont, 10, 14, false},
  };
  for (const Preset& p : presets) {
    Font* font = p.create();
    ASSERT_NE(font->font_image, nullptr) << p.name;
    EXPECT_EQ(font->cell, p.cell) << p.name;
    // The sheet is one row of glyphs: its height is the cell size, so the double-size puzzle font,
    // with cell 32, has a sheet 32 pixels high.
    EXPECT_EQ(font->font_image->h, p.cell) << p.name;
    EXPECT_EQ(font->lineHeight, p.lineHeight) << p.name;
    // Both sides are truth values: a palettized preset must have an 8-bit picture, and the others
    // must not.
    EXPECT_EQ(font->font_image->format->BitsPerPixel == 8, p.palettized) << p.name;
    EXPECT_TRUE(font->font_image->flags & SDL_SRCCOLORKEY) << p.name;
    FreeFont(font);
  }

  // Each Japanese font has four page slots, and a preset may leave some empty: the 2x one fills
  // pages 1 and 2 alone. The pages array gives the expected pattern, and empty slots are null.
  struct JapanesePreset {
    const char* name;
    FontUTF8* (*create)();
    int cellW, cellH;
    bool pages[4];
  } japanese[] = {
      {"japanese", CreateJapaneseFont, 12, 12, {true, true, true, true}},
      {"japanese ruzi 2x", CreateJapaneseRuziFont2x, 12, 14, {false, true, true, false}},
      {"japanese small", CreateJapaneseSmallFont, 9, 9, {true, true, true, true}},
  };
  for (const JapanesePreset& p : japanese) {
    FontUTF8* font = p.create();
    EXPECT_EQ(font->cellW, p.cellW) << p.name;
    EXPECT_EQ(font->cellH, p.cellH) << p.name;
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(font->font_images[k] != nullptr, p.pages[k]) << p.name << " page " << k;
      if (font->font_images[k] != nullptr) {
        EXPECT_EQ(font->font_images[k]->format->BitsPerPixel, 8) << p.name;
        // A page is 20 cells wide, so 240 pixels for the 12-pixel fonts and 180 for the small one.
        EXPECT_EQ(font->font_images[k]->w, 20 * p.cellW) << p.name;
      }
    }
    FreeFont(font);
  }
}

TEST_F(BuiltArchiveTest, SharedAssetsLoadWithNoneMissing) {
  // SDL_mixer converts samples to the format of the open device while loading, so the device has
  // to be open before initGameSounds. Here that is 32000 Hz, 16-bit, one channel.
  ASSERT_EQ(Mix_OpenAudio(32000, AUDIO_S16LSB, 1, 2048), 0) << Mix_GetError();
  initSprBlocks();
  initGameScreenSprites();
  initGameSounds();

  // The list copies the pointers, so it must be built after the init calls; gathered earlier, it
  // would hold the old values.
  std::vector<SDL_Surface*> surfaces = {
      sprPress, sprCursor, sprBlack, pauseMenu, gameOverMenu, puzzlePauseMenu, puzzleFailMenu, storyPauseMenu,
      stanceType, specialEmpty, specialBar, specialEmptyVS, specialBarVS, specialMaster, specialKong, specialFong,
      specialKongVS, specialFongVS, dangerBarFill, dangerBarBack, vsAtkBar, vsDefBar, vsInfinite, imgSliceFade,
      imgUseCheese, imgUseSuperCheese, transitionBlocks, backgroundBlocks, qlnLogo, qlnYinYang};
  for (int k = 0; k < BLOCK_KINDS; k++) {
    surfaces.insert(surfaces.end(), {sprBlocks[k], animBlocks[k].image, animBFall[k].image, animPressUp[k].image});
  }
  for (int k = 0; k < 3; k++) surfaces.insert(surfaces.end(), {skillPanel[k], skillPanelVS[k], levelPanel[k]});
  for (int k = 0; k < 2; k++) surfaces.insert(surfaces.end(), {autoGaugeFill[k], animAutoGauge[k].image});
  for (const Animation* a :
       {&animFong, &animKong, &animShinku, &animShinkuAllClear, &animPress, &animPressFall, &animPlayerSelect,
        &animStanceSelect, &animVS, &animPause, &animSolved, &animFailed, &animCursor, &animSpecialReady,
        &animSpecialReadyVS, &timeComboAutoCounter, &timeComboEXCounter, &timeChainCounter, &timeChainToCombo,
        &timeAoiCounter, &timeSwap, &dangerCounter, &animDangerBreak, &animReady, &animGo, &animRound,
        &animRoundNumber[0], &animRoundNumber[1], &animRoundNumber[2], &animYouWin, &animYouLose, &animDrawGame,
        &animGameOver, &animTimeOver, &animClearBubble, &animLTab, &animRTab, &animLText, &animRText,
        &combo_animation, &chain_animation, &timeChain_animation, &timeCombo_animation, &element2_animation,
        &element3_animation, &element4_animation, &fullcombo_animation, &combo_total_animation,
        &chain_total_animation, &timeChain_total_animation, &combo_total_small_animation}) {
    surfaces.push_back(a->image);
  }
  for (const Animation& a : element_type_animation) surfaces.push_back(a.image);
  for (size_t k = 0; k < surfaces.size(); k++) EXPECT_NE(surfaces[k], nullptr) << "surface " << k;

  // Strips hold the frames their records say.
  EXPECT_GE(animPause.image->w, animPause.frames * animPause.w);
  // The sheet may be wider than its frames need, but with a narrower one the last frames would
  // reach past its edge.
  EXPECT_GE(animBlocks[0].image->w, animBlocks[0].frames * animBlocks[0].w);
  EXPECT_EQ(animPlayerSelect.image->format->BitsPerPixel, 8);
  // A surface alpha of 128 out of 255 is about half transparent.
  EXPECT_EQ(sprBlack->format->alpha, 128);

  for (Font* f : {my_score_font, scoreFont, scoreOutlineFont, numbers_font, numbers_font_outline, numbers_total_font,
                  numbers_totalsmall_font, numbers_totalsmallest_font, stageSmallFont, puzzleFontBlack,
                  puzzleFontBlackPal, puzzleFontWhite}) {
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->font_image, nullptr);
  }
  // currentFontJPN is a second name for the same font object, not a copy.
  EXPECT_EQ(currentFontJPN, japaneseFont);
  ASSERT_NE(japaneseSmallFont, nullptr);
  ASSERT_NE(fontPalettes[0], nullptr);
  // Palette 0 is the black puzzle font's own, palette 10 the Japanese page's.
  EXPECT_EQ(fontPalettes[0]->colors[1].r, puzzleFontBlackPal->font_image->format->palette->colors[1].r);
  EXPECT_EQ(fontPalettes[10]->colors[1].g, japaneseFont->font_images[0]->format->palette->colors[1].g);

  // The list holds addresses of the globals, not their values, so that the loop at the end can
  // also set each one to null.
  std::vector<Mix_Chunk**> chunks = {
      &soundPressAscend, &soundMoveCursorGame, &soundSelBack, &soundSelOkBig, &soundFong, &soundKong, &soundPress,
      &soundPlayerSelCursor, &soundPlayerSelTab, &soundMoveCursorMenu, &soundRotateBlocks, &soundTextAnimation,
      &soundBlockBurst2, &soundCombo, &soundTimeCombo, &soundFullCombo, &soundCancel, &soundPoint, &soundPoints,
      &soundPointFinish, &soundTransition, &soundTransitionEnter, &soundTransitionExit, &soundBlocksFall, &soundPause,
      &soundStoryStageAppear, &soundStoryStageCancel, &soundStoryStageConfirm, &soundStoryStageSelect,
      &soundStoryStageFailed};
  for (Mix_Chunk*& c : soundElemental) chunks.push_back(&c);
  for (Mix_Chunk*& c : soundChain) chunks.push_back(&c);
  for (size_t k = 0; k < chunks.size(); k++) EXPECT_NE(*chunks[k], nullptr) << "sound " << k;
  // One entry, two separate chunks.
  EXPECT_NE(soundMoveCursorGame, soundTextAnimation);
  // The mixer closes below: chunks left in the registry would be played by later tests.
  for (Mix_Chunk** c : chunks) {
    // Each chunk is freed once, before the mixer closes. The check that soundMoveCursorGame and
    // soundTextAnimation are separate matters here, because a shared chunk would be freed twice.
    Mix_FreeChunk(*c);
    *c = nullptr;
  }
  Mix_CloseAudio();
}

// Every loaded picture goes again (the live count comes back), and the records that the
// block step times its effects by are complete again, without pictures.
TEST_F(BuiltArchiveTest, FreeingTheSharedAssetsPutsTheRegistryBackAsAtStartUp) {
  ASSERT_EQ(Mix_OpenAudio(32000, AUDIO_S16LSB, 1, 2048), 0) << Mix_GetError();
  // The baseline is the count at this point, not zero, so surfaces that are already alive do not
  // disturb the comparison.
  const int before = DSDL_LiveSurfaces;
  const Animation fong = animFong, danger = animDangerBreak;
  initSprBlocks();
  initGameScreenSprites();
  initGameSounds();
  // Moves the animation on, so that freeing has to put the starting values back and not just leave
  // them.
  NextFrameArray(&animFong, 0);
  // Without this the equal counts below would also hold if nothing had been loaded.
  ASSERT_GT(DSDL_LiveSurfaces, before);

  // This has to run while the mixer is open, because it releases the sounds too.
  freeSharedAssets();
  EXPECT_EQ(DSDL_LiveSurfaces, before);
  EXPECT_EQ(sprBlocks[0], nullptr);
  EXPECT_EQ(animPause.image, nullptr);
  EXPECT_EQ(puzzleFontWhite, nullptr);
  // The alias has to be cleared with the font itself, or it would point to freed memory.
  EXPECT_EQ(currentFontJPN, nullptr);
  EXPECT_EQ(fontPalettes[0], nullptr);
  EXPECT_EQ(soundChain[10], nullptr);
  // Each pair holds a copy of the record after freeing next to the one saved before loading; the
  // picture must be gone while frames, ticks and the first counter match.
  for (const auto& [now, then] : {std::pair{animFong, fong}, std::pair{animDangerBreak, danger}}) {
    EXPECT_EQ(now.image, nullptr);
    EXPECT_EQ(now.frames, then.frames);
    EXPECT_EQ(now.ticks, then.ticks);
    EXPECT_EQ(now.counter[0], then.counter[0]);
  }
  Mix_CloseAudio();
}

}  // namespace
