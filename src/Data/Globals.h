// Pictures, animations, fonts and sounds that many screens share: loaded once per run
// from the archive by the logo screen and used in place; the game never frees them.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "BlockKind.h"
#include "Drawing/Animation.h"
#include "Drawing/Font.h"

// Blocks, cursor and press.
extern SDL_Surface* sprPress;
extern SDL_Surface* sprCursor;
extern Animation animBlocks[BLOCK_KINDS];
extern Animation animBFall[BLOCK_KINDS];
extern Animation animPressUp[BLOCK_KINDS];
extern SDL_Surface* sprBlocks[BLOCK_KINDS];
extern Animation animFong, animKong, animShinku, animShinkuAllClear, animPress, animPressFall;
extern SDL_Surface* sprBlack;

// Match and menu sprites.
extern Animation animPlayerSelect, animStanceSelect, animVS, animPause, animSolved, animFailed;
extern SDL_Surface *pauseMenu, *gameOverMenu, *puzzlePauseMenu, *puzzleFailMenu, *storyPauseMenu;
extern Animation animCursor;
extern SDL_Surface* skillPanel[3];
extern SDL_Surface* skillPanelVS[3];
extern SDL_Surface* stanceType;
extern SDL_Surface *specialEmpty, *specialBar, *specialEmptyVS, *specialBarVS, *specialMaster;
extern SDL_Surface* levelPanel[3];
extern SDL_Surface *specialKong, *specialFong, *specialKongVS, *specialFongVS;
extern Animation animSpecialReady, animSpecialReadyVS;
extern Animation timeComboAutoCounter, timeComboEXCounter, timeChainCounter, timeChainToCombo, timeAoiCounter,
    timeSwap;
extern Animation dangerCounter;
extern SDL_Surface *dangerBarFill, *dangerBarBack;
extern Animation animDangerBreak;

// Round and result sprites.
extern Animation animReady, animGo, animRound;
extern Animation animRoundNumber[3];
extern Animation animYouWin, animYouLose, animDrawGame, animGameOver, animTimeOver, animClearBubble;
extern Animation animLTab, animRTab, animLText, animRText;
extern Animation animAutoGauge[2];
extern SDL_Surface* autoGaugeFill[2];
extern SDL_Surface *vsAtkBar, *vsDefBar, *vsInfinite;
extern SDL_Surface* imgSliceFade;
extern SDL_Surface *imgUseCheese, *imgUseSuperCheese;

// Board backgrounds of the running match, loaded by the mode screens.
extern SDL_Surface* imagePuzzleBack;
extern SDL_Surface* imageVersusBack[2];
extern SDL_Surface *imagePuzzleTutorialBack, *imagePuzzleModeBack, *imagePracticeModeBack;

// Shared fonts.
extern Font* my_score_font;
extern Font* scoreFont;
extern Font* scoreOutlineFont;
extern Font* numbers_font;
extern Font* numbers_font_outline;
extern Font* numbers_total_font;
extern Font* numbers_totalsmall_font;
extern Font* numbers_totalsmallest_font;
extern Font* stageSmallFont;
extern Font* puzzleFontBlack;
extern Font* puzzleFontBlackPal;
extern FontUTF8* japaneseFont;
extern FontUTF8* japaneseSmallFont;
extern Font* puzzleFontWhite;

// Effect pop-up labels.
extern Animation combo_animation, chain_animation, timeChain_animation, timeCombo_animation;
extern Animation element2_animation, element3_animation, element4_animation;
extern Animation element_type_animation[7];
extern Animation fullcombo_animation, combo_total_animation, chain_total_animation, timeChain_total_animation,
    combo_total_small_animation;

// Transition pictures.
extern SDL_Surface *transitionBlocks, *backgroundBlocks, *qlnLogo, *qlnYinYang;

// Sound effects.
extern Mix_Chunk *soundPressAscend, *soundMoveCursorGame, *soundSelBack, *soundSelOkBig, *soundFong, *soundKong,
    *soundPress, *soundPlayerSelCursor, *soundPlayerSelTab, *soundMoveCursorMenu, *soundRotateBlocks,
    *soundTextAnimation, *soundBlockBurst2, *soundCombo, *soundTimeCombo, *soundFullCombo, *soundCancel,
    *soundPoint, *soundPoints, *soundPointFinish, *soundTransition, *soundTransitionEnter, *soundTransitionExit,
    *soundBlocksFall, *soundPause, *soundStoryStageAppear, *soundStoryStageCancel, *soundStoryStageConfirm,
    *soundStoryStageSelect, *soundStoryStageFailed, *soundSolved, *soundFailed;
extern Mix_Chunk* soundElemental[3];
extern Mix_Chunk* soundChain[11];

void initSprBlocks();
void initGameScreenSprites();
void initGameEffectLayerSprites();
void initStoryBlockFadeSprites();
void initGameSounds();

// Frees every shared asset and puts the registry back as it stands at start-up, font
// palettes and the Japanese font choice included. The game never does; runs that start
// the game's state over (tests, tools) do.
void freeSharedAssets();
