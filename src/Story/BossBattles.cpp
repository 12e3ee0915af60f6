/*
 * Holds one constant row per boss battle and finds a row by comparing the stage number with each
 * id in turn. The caller gets a pointer into the table itself, so there is nothing to free, and
 * must check it for null before asking for the battle's world.
 */
#include "Story/BossBattles.h"

#include "Engine/PuzzleBoard.h"
#include "PLIB.h"

namespace {

// The heroine's opponents by character number.
const int32_t ILVO = 0, KEPH = 1, ZAZURO = 5, RARIVERI = 6, ZADOVA = 7, CHARACTER_8 = 8;

// The overlay of each world's battle, world 0 being the final battle's own backdrop.
const unsigned OVERLAY_OF_WORLD[7] = {
    PLIB_sprites_battle_two_board_overlay_world_0_two_player_png, PLIB_sprites_battle_two_board_overlay_world_a_png,
    PLIB_sprites_battle_two_board_overlay_world_b_png,            PLIB_sprites_battle_two_board_overlay_world_c_png,
    PLIB_sprites_battle_two_board_overlay_world_d_png,            PLIB_sprites_battle_two_board_overlay_world_e_png,
    PLIB_sprites_battle_two_board_overlay_world_f_png,
};

// Rows are filled by position in the field order of BossBattle, with the opponent's skill before
// the player's, so a field moved in the struct must move in every row here. A row too many does
// not compile, but one too few leaves a zeroed row that a search for stage 0 would match.
const BossBattle BATTLES[BOSS_BATTLES] = {
    {110, ILVO, SKILL_BEGINNER, SKILL_BEGINNER, 0, OVERLAY_OF_WORLD[1],
     {PLIB_sprites_story_stagea_back_png, PLIB_sprites_story_stagea_back1_png, PLIB_sprites_story_stagea_back2_png},
     false, BOSS_SONG_USUAL},
    {210, KEPH, SKILL_BEGINNER, SKILL_BEGINNER, 1, OVERLAY_OF_WORLD[2],
     {PLIB_sprites_story_stageb_back_png, PLIB_sprites_story_stageb_back1_png, PLIB_sprites_story_stageb_back2_png},
     false, BOSS_SONG_USUAL},
    {310, RARIVERI, SKILL_BEGINNER, SKILL_BEGINNER, 2, OVERLAY_OF_WORLD[3],
     {PLIB_sprites_story_stagec_back_png, PLIB_sprites_story_stagec_back1_png, PLIB_sprites_story_stagec_back2_png},
     false, BOSS_SONG_USUAL},
    {410, CHARACTER_8, SKILL_ADVANCED, SKILL_ADVANCED, 2, OVERLAY_OF_WORLD[4],
     {PLIB_sprites_story_staged_back_png, PLIB_sprites_story_staged_back1_png, PLIB_sprites_story_staged_back2_png},
     false, BOSS_SONG_USUAL},
    {510, ZAZURO, SKILL_ADVANCED, SKILL_ADVANCED, 3, OVERLAY_OF_WORLD[5],
     {PLIB_sprites_story_stagee_back_png, PLIB_sprites_story_stagee_back1_png, PLIB_sprites_story_stagee_back2_png},
     false, BOSS_SONG_USUAL},
    {610, KEPH, SKILL_EXPERT, SKILL_EXPERT, 3, OVERLAY_OF_WORLD[6],
     {PLIB_sprites_story_stagef_back_png, PLIB_sprites_story_stagef_back1_png, PLIB_sprites_story_stagef_back2_png},
     true, BOSS_SONG_RIVAL},
    {FINAL_BATTLE_ID, ZADOVA, SKILL_EXPERT, SKILL_EXPERT, 4, OVERLAY_OF_WORLD[0],
     {0, PLIB_backgrounds_twoplayer_screen_back1_png, PLIB_backgrounds_twoplayer_screen_back2_png}, true,
     BOSS_SONG_FINAL},
};

}  // namespace

const BossBattle* bossBattleOf(int stageId) {
  for (const BossBattle& battle : BATTLES) {
    if (battle.id == stageId) return &battle;
  }
  return nullptr;
}

// Integer division drops the stage within the world: 610 gives 6. The final battle gives 8, beyond
// the last index of OVERLAY_OF_WORLD, which is why its row names overlay 0 directly.
int bossWorld(const BossBattle& battle) { return battle.id / 100; }
