/*
 * Fills the global picture pointers of story mode from the archive and frees them again set by
 * set. A pointer is null while its picture is not loaded; release restores that state, and the
 * load and unload checks rely on it, testing one picture to speak for its whole group. The three
 * board pictures are handled apart from the sets: currentWorld records whose pictures were last
 * asked for, so a repeated request for that world does no work.
 */
#include "Screens/Story/StoryImages.h"

#include <cstdio>
#include <initializer_list>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/SurfaceFlip.h"
#include "PLIB.h"
#include "Screens/Story/StoryPictures.h"
#include "Story/StoryStages.h"

SDL_Surface *imgStoryLogo = nullptr, *imgStoryStage = nullptr, *imgStoryLetter = nullptr,
            *imgStoryHelpAnim = nullptr, *imageHelpBubble = nullptr, *imageVazHelpBubble = nullptr,
            *imageStorySelect = nullptr, *imageCheese = nullptr, *imageSuperCheese = nullptr,
            *imageBeeper = nullptr, *imageGlasses = nullptr;
// 9 frames of 32 x 32 side by side, two draws a frame.
Animation animBurst = newAnimation(nullptr, 9, 32, 32, 1, 0, 0, 2);

SDL_Surface* (*storyBoardPictureLoader)(LibData* lib, unsigned index) = LoadImagePaletteLib;

namespace {

SDL_Surface* keyed(unsigned index) { return LoadKeyedImageLib(&QuillonEPLib, index); }
// Palette pictures get their transparent colour in a second step, after loading.
SDL_Surface* keyedPalette(unsigned index) { return keyOnMagenta(LoadImagePaletteLib(&QuillonEPLib, index)); }

// Takes the pointer by reference so the global itself becomes null; a later null test or a second
// unload then sees the picture as gone.
void release(SDL_Surface*& s) {
  fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "story picture");
  s = nullptr;
}

// The one-board screen's background and the three board pictures of each world.
struct WorldPictures {
  unsigned background;
  unsigned boards[3];
};

// Ordered by world from 1 to 6, so world 3 is kWorlds[2]; the callers check the range before they
// index.
const WorldPictures kWorlds[6] = {
    {PLIB_sprites_story_one_board_story_frame_picture_world_a_png,
     {PLIB_sprites_story_stagea_back_png, PLIB_sprites_story_stagea_back1_png, PLIB_sprites_story_stagea_back2_png}},
    {PLIB_sprites_story_one_board_story_frame_picture_world_b_png,
     {PLIB_sprites_story_stageb_back_png, PLIB_sprites_story_stageb_back1_png, PLIB_sprites_story_stageb_back2_png}},
    {PLIB_sprites_story_one_board_story_frame_picture_world_c_png,
     {PLIB_sprites_story_stagec_back_png, PLIB_sprites_story_stagec_back1_png,
      PLIB_sprites_story_stagec_back2_dc_png}},
    {PLIB_sprites_story_one_board_story_frame_picture_world_d_png,
     {PLIB_sprites_story_staged_back_png, PLIB_sprites_story_staged_back1_png,
      PLIB_sprites_story_staged_back2_dc_png}},
    {PLIB_sprites_story_one_board_story_frame_picture_world_e_png,
     {PLIB_sprites_story_stagee_back_png, PLIB_sprites_story_stagee_back1_png, PLIB_sprites_story_stagee_back2_png}},
    {PLIB_sprites_story_one_board_story_frame_picture_world_f_png,
     {PLIB_sprites_story_stagef_back_png, PLIB_sprites_story_stagef_back1_png, PLIB_sprites_story_stagef_back2_png}},
};

}  // namespace

int STORY_LoadResources() {
  bool allNew = true;
  // Part1 stands for all three pictures, and the special tab below for both tabs, so each group
  // has to be loaded and freed as a whole.
  if (STORY_StageClearPart1 == nullptr) {
    STORY_StageClearPart1 = keyedPalette(PLIB_sprites_story_story_stageclear_part1_10_320x240_png);
    STORY_StageClearPart2 = keyedPalette(PLIB_sprites_story_story_stageclear_part2_6_126x62_png);
    STORY_StageClearPart3 = keyedPalette(PLIB_sprites_story_story_stageclear_part3_8_114x240_png);
  } else {
    // One group being present does not stop the other: with the clear pictures loaded and the tabs
    // missing, the tabs are loaded and the result is still 0.
    allNew = false;
  }
  if (STORY_StageTabSpecial == nullptr) {
    STORY_StageTabSpecial = keyedPalette(PLIB_sprites_story_story_tab_special2_png);
    STORY_StageTabNormal = keyedPalette(PLIB_sprites_story_story_tab_normal2_png);
  } else {
    allNew = false;
  }
  if (!allNew) std::fprintf(stderr, "STORY_LoadResources >> algo no se descargo antes!\n");
  return allNew ? 1 : 0;
}

void STORY_UnloadResources() {
  bool allPresent = true;
  for (SDL_Surface** group : {&STORY_StageClearPart1, &STORY_StageTabSpecial}) {
    if (*group == nullptr) allPresent = false;
  }
  // Only a message: the release below goes on, so a half-loaded set is freed too.
  if (!allPresent) std::fprintf(stderr, "STORY_UnloadResources >> algo no se cargo antes!\n");
  for (SDL_Surface** s : {&STORY_StageClearPart1, &STORY_StageClearPart2, &STORY_StageClearPart3,
                          &STORY_StageTabSpecial, &STORY_StageTabNormal})
    release(*s);
  // The board pictures go along with these groups, although STORY_LoadResources does not load
  // them.
  STORY_FreeWorldBackgrounds();
}

// Overwrites the pointers without testing them, so STORY_UnloadClearRes must come between two
// calls.
void STORY_LoadClearRes() {
  stageClearSmall = keyed(PLIB_sprites_story_stage_clear_logo_small_png);
  stageClearBig = keyed(PLIB_sprites_story_stage_clear_logo_big_png);
  stageVazWins[0] = keyed(PLIB_sprites_story_vaz_stageclear_rankb_png);
  stageVazWins[1] = keyed(PLIB_sprites_story_vaz_stageclear_ranka_png);
  stageVazWins[2] = keyed(PLIB_sprites_story_vaz_stageclear_rankupper_png);
  stageClearWindow = keyed(PLIB_sprites_story_stage_clear_window_184x72y_png);
  stageLabel = keyed(PLIB_sprites_story_stage_clear_label_stage_png);
  stageLine = keyed(PLIB_sprites_story_stage_clear_line_png);
  stageRank = keyed(PLIB_sprites_story_story_rank_animation_7_29x8_png);
  stageRankLetter[0] = keyed(PLIB_sprites_story_story_rank_c_4_14x14_png);
  stageRankLetter[1] = keyed(PLIB_sprites_story_story_rank_b_4_14x14_png);
  stageRankLetter[2] = keyed(PLIB_sprites_story_story_rank_a_4_14x14_png);
  // This loader puts the upper letter in slot 4 and nothing in slot 3.
  stageRankLetter[4] = keyed(PLIB_sprites_story_story_rank_upper_4_14x14_png);
  stageOldRank = keyed(PLIB_sprites_minigames_minigamemenu_rank_png);
  stageOldRankLetter = keyed(PLIB_sprites_minigames_minigamemenu_rankletters_png);
  animRankUp = newAnimation(nullptr, 27, 32, 22, 1, 0, 0, 2);
  // The image is set after newAnimation because that assignment replaces the whole struct, image
  // included.
  animRankUp.image = keyed(PLIB_sprites_story_rankup_27_32x22_png);
}

void STORY_UnloadClearRes() {
  // The first picture of the set decides for all: when it is null, nothing here is released.
  if (stageClearSmall == nullptr) return;
  for (SDL_Surface** s : {&stageClearSmall, &stageClearBig, &stageVazWins[0], &stageVazWins[1], &stageVazWins[2],
                          &stageClearWindow, &stageLabel, &stageLine, &stageRank, &stageOldRank,
                          &stageOldRankLetter, &animRankUp.image})
    release(*s);
  // The loop variable is a reference to the pointer, so the array's own slots become null, not
  // copies of them.
  for (SDL_Surface*& letter : stageRankLetter) release(letter);
}

// Like the clear set, this one is loaded without a test for earlier pictures; unload it before
// loading again.
void STORY_LoadSinglePlayerRes() {
  imgStoryLogo = keyed(PLIB_sprites_story_story_storymode_logo_small_png);
  imgStoryStage = keyed(PLIB_sprites_story_story_stage_logo_png);
  imgStoryLetter = keyed(PLIB_sprites_story_story_stage_letters_png);
  imgStoryHelpAnim = keyed(PLIB_sprites_story_story_help_window_6_260x64_png);
  imageHelpBubble = keyed(PLIB_sprites_puzzle_help_bubble_png);
  imageVazHelpBubble = keyed(PLIB_sprites_vaz_icon_png);
  // The icon faces the bubble it stands beside.
  if (imageVazHelpBubble != nullptr) HorizontalFlipSurface(imageVazHelpBubble);
  // Loaded without a colour key, unlike the other pictures of this set.
  imageStorySelect = LoadImageLib(&QuillonEPLib, PLIB_sprites_story_story_stage_select2_png);
  imageCheese = keyed(PLIB_sprites_story_shop_item_cheese_icon_png);
  imageSuperCheese = keyed(PLIB_sprites_story_shop_item_cheeseplus_icon_png);
  imageBeeper = keyed(PLIB_sprites_story_shop_item_beeper_icon_png);
  imageGlasses = keyed(PLIB_sprites_story_shop_item_glasses_icon_png);
  // Starts the animation afresh on each load; its picture has to follow, as with animRankUp.
  animBurst = newAnimation(nullptr, 9, 32, 32, 1, 0, 0, 2);
  animBurst.image = keyed(PLIB_sprites_burst_9_32x32_png);
}

void STORY_UnloadSinglePlayerRes() {
  for (SDL_Surface** s : {&imgStoryLogo, &imgStoryStage, &imgStoryLetter, &imgStoryHelpAnim, &imageHelpBubble,
                          &imageVazHelpBubble, &imageStorySelect, &imageCheese, &imageSuperCheese, &imageBeeper,
                          &imageGlasses, &animBurst.image})
    release(*s);
}

// Returns an archive index and loads nothing. Worlds 7 and 8, and any number outside 1 to 6, share
// the last picture.
unsigned STORY_ModeScreenBackground(int world) {
  if (world >= 1 && world <= 6) return kWorlds[world - 1].background;
  return PLIB_sprites_story_one_board_story_frame_picture_worlds_g_and_h_png;
}

void STORY_UseWorldBackgrounds(int world) {
  // Leaves both the pictures and currentWorld untouched, so the table is not read out of range.
  if (world < 1 || world > 6) return;
  STORY_UseBoardPictures(world, kWorlds[world - 1].boards);
}

void STORY_UseBoardPictures(int world, const unsigned boards[3]) {
  if (world == currentWorld) return;
  currentWorld = world;
  // The old three are freed before the new ones overwrite their pointers; after that no pointer to
  // them would be left.
  STORY_FreeWorldBackgrounds();
  STORY_StageBackground = storyBoardPictureLoader(&QuillonEPLib, boards[0]);
  STORY_StageBackground1 = storyBoardPictureLoader(&QuillonEPLib, boards[1]);
  STORY_StageBackground2 = storyBoardPictureLoader(&QuillonEPLib, boards[2]);
}

void STORY_UseFinalBattleBacks(unsigned back1, unsigned back2) {
  // Only the second and third pictures are exchanged; STORY_StageBackground keeps whatever it
  // held.
  for (SDL_Surface** s : {&STORY_StageBackground1, &STORY_StageBackground2}) release(*s);
  STORY_StageBackground1 = storyBoardPictureLoader(&QuillonEPLib, back1);
  STORY_StageBackground2 = storyBoardPictureLoader(&QuillonEPLib, back2);
  // The cache no longer holds one world's set: the next battle of any world reloads its own.
  currentWorld = -1;
}

void STORY_FreeWorldBackgrounds() {
  for (SDL_Surface** s : {&STORY_StageBackground, &STORY_StageBackground1, &STORY_StageBackground2}) release(*s);
}

void STORY_ResetImages() {
  // Asked first because STORY_UnloadResources prints a message when a group is missing; with
  // neither group loaded it is not called.
  if (STORY_StageClearPart1 != nullptr || STORY_StageTabSpecial != nullptr) STORY_UnloadResources();
  // Needed on its own: board pictures can be present while both groups above are absent, and then
  // the unload was skipped.
  STORY_FreeWorldBackgrounds();
  STORY_UnloadClearRes();
  STORY_UnloadSinglePlayerRes();
  storyBoardPictureLoader = LoadImagePaletteLib;
}
