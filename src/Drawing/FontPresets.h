// The game's ready-made fonts. Each returns a new font the caller frees with FreeFont.
#pragma once

#include "Drawing/Font.h"

Font* CreateDebugFont();
// Keyed on black, unlike the other 8-bit fonts here, which are keyed on magenta.
Font* CreateTestMiniFontWhite();
Font* CreateTestScoreFont();
Font* CreateScoreOutlineFont();
Font* CreateComboFont();
Font* CreateComboOutlineFont();
Font* CreateComboTotalFont();
Font* CreateComboTotalSmallFont();
Font* CreateComboTotalSmallestFont();
Font* CreateBigNumbersFont();
Font* CreatePuzzleWhiteFont();
Font* CreatePuzzleBlackFont();
// Lays text out exactly like CreatePuzzleBlackFont, but its sheet comes from the palette loader.
Font* CreatePuzzleBlackFontPalette();
Font* CreatePuzzleBlackFont2x();
Font* CreatePuzzleDisabledFont();
Font* CreateMovesAvailableNumbersFont();
Font* CreateMovesLeftNumbersFont();
Font* CreateMovesStageNumbersFont();
Font* CreatePercentageNumbersFont();
Font* CreateMakingOfNumbersFont();
Font* CreateRuziFont();
Font* CreateRuziFont2x();
Font* CreateRacerFont();
Font* CreateRacerBigFont();
Font* CreateStatsFont();
Font* CreateStatsBlackFont();
Font* CreateStatsBlackFontPalette();
Font* CreateMinigamePointsFont();
Font* CreateStageNumbersSmallFont();
Font* CreateStoryNumbersFont();
Font* CreateStoryStageNumbersFont();
Font* CreateStoryPercentageNumbersFont();

// The Japanese fonts cover the same character codes and differ in cell, line height, spacing and
// sheets. They are FontUTF8, so they need the drawers and width functions that take that type.
FontUTF8* CreateJapaneseFont();
FontUTF8* CreateJapaneseRuziFont2x();
FontUTF8* CreateJapaneseSmallFont();
