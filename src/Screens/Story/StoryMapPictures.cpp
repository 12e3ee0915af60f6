/*
 * Loads the map's pictures, animation strips, fonts and beeper sound from the archive into members
 * that own them. loadMapLayers brings in the three layers, and the walking grids later take the
 * size of the map from one of them. loadRest fills everything else, including strips whose
 * surfaces the story screen borrows for its win and failure animations. Several arrays are filled
 * in an order that other code relies on as an index.
 */
#include "Screens/Story/StoryMapPictures.h"

#include "Data/ExtractLib.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/SurfaceFlip.h"
#include "PLIB.h"

namespace {

SDL_Surface* plain(unsigned entry) { return LoadImageLib(&QuillonEPLib, entry); }
SDL_Surface* keyed(unsigned entry) { return LoadKeyedImageLib(&QuillonEPLib, entry); }

// Returned by value, with the image still to be owned: the OwnedAnimation that receives it takes
// over the surface.
Animation strip(unsigned entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, entry, frames, w, h, 1, 0, pause, ticks);
  keyOnMagenta(a.image);
  return a;
}

}  // namespace

// Only the frame is loaded with a transparent colour; the two map layers are plain pictures.
void StoryMapPictures::loadMapLayers() {
  mapImage.reset(plain(PLIB_sprites_story_story_map_png));
  mapAlterImage.reset(plain(PLIB_sprites_story_story_map_alter_png));
  mapFrame.reset(keyed(PLIB_sprites_story_story_background_png));
}

void StoryMapPictures::loadRest() {
  storyBack.reset(plain(PLIB_backgrounds_pieces_background2_png));
  playerSprite.reset(keyed(PLIB_sprites_story_story_vaz_idle_front_png));
  playerEnterStage.reset(keyed(PLIB_sprites_story_story_vaz_enterstage_png));
  playerWait.reset(keyed(PLIB_sprites_story_story_vaz_wait_png));
  // Both lists run right, left, front, back, matching the direction numbers 0 to 3 of the arrow
  // keys. Reordering one would show the heroine facing the wrong way.
  const unsigned walk[4] = {PLIB_sprites_story_story_vaz_walk_right_png, PLIB_sprites_story_story_vaz_walk_left_png,
                            PLIB_sprites_story_story_vaz_walk_front_png, PLIB_sprites_story_story_vaz_walk_back_png};
  const unsigned car[4] = {PLIB_sprites_story_story_vaz_car_right_png, PLIB_sprites_story_story_vaz_car_left_png,
                           PLIB_sprites_story_story_vaz_car_front_png, PLIB_sprites_story_story_vaz_car_back_png};
  for (int d = 0; d < 4; d++) {
    playerDirVaz[d].reset(keyed(walk[d]));
    playerDirCar[d].reset(keyed(car[d]));
  }
  storySparkle.reset(keyed(PLIB_sprites_story_story_map_sparkle_12_7x7_png));
  storySparkleSpecial.reset(keyed(PLIB_sprites_story_story_map_sparkle_special_png));
  bubbleWindow.reset(keyed(PLIB_sprites_story_story_bubble_window_png));
  bubbleArrow.reset(keyed(PLIB_sprites_story_story_bubble_arrows_png));
  storyTabReplay.reset(keyed(PLIB_sprites_story_story_tab_replay2_png));
  menuReturn.reset(plain(PLIB_sprites_story_story_quit_menu_png));
  imgPosition.reset(keyed(PLIB_sprites_story_map_position_dot_png));
  animPosition.reset(strip(PLIB_sprites_story_map_position_animation_4_8x8_png, 4, 8, 8, 15, 2));
  // 192 of 255 leaves the marker about three quarters opaque.
  SetAlpha(animPosition->image, 192);
  storySpecialClear.reset(plain(PLIB_sprites_story_statusbar_special_png));
  // The order matches the numbers newElementIcon gives: stage 205 gives 0, fire, stage 805 gives
  // 6, void, and the final battle gives 7, time.
  const unsigned elements[8] = {
      PLIB_sprites_story_statusbar_element_fire_png,  PLIB_sprites_story_statusbar_element_water_png,
      PLIB_sprites_story_statusbar_element_wood_png,  PLIB_sprites_story_statusbar_element_metal_png,
      PLIB_sprites_story_statusbar_element_earth_png, PLIB_sprites_story_statusbar_element_wind_png,
      PLIB_sprites_story_statusbar_element_void_png,  PLIB_sprites_story_statusbar_element_time_png};
  const unsigned faces[8] = {PLIB_sprites_vaz_icon_png,      PLIB_sprites_ilvo_icon_png,   PLIB_sprites_keph_icon_png,
                             PLIB_sprites_rariveri_icon_png, PLIB_sprites_pocket_icon_png, PLIB_sprites_zazuro_icon_png,
                             PLIB_sprites_keph_icon_png,     PLIB_sprites_zadova_icon_png};
  for (int i = 0; i < 8; i++) {
    imgMiniElements[i].reset(plain(elements[i]));
    imgMiniFaces[i].reset(keyed(faces[i]));
    // The flip works in place, so each entry needs a surface of its own. The same picture is
    // loaded for entries 2 and 6; one shared surface would be flipped twice and end up unmirrored.
    if (imgMiniFaces[i]) HorizontalFlipSurface(imgMiniFaces[i].get());
  }
  imgMapWorlds.reset(plain(PLIB_sprites_story_statusbar_secret_stages_png));
  objFire.reset(strip(PLIB_sprites_story_storymap_flame_8_16x32_png, 8, 16, 32, 0, 3));
  objMetal.reset(strip(PLIB_sprites_story_storymap_metal_6_16x32_png, 6, 16, 32, 0, 3));
  objWater.reset(strip(PLIB_sprites_story_storymap_water_12_16x16_png, 12, 16, 16, 0, 3));
  objEarth.reset(keyed(PLIB_sprites_story_storymap_earth_png));
  objWood.reset(keyed(PLIB_sprites_story_storymap_wood_png));
  animBeeper.reset(strip(PLIB_sprites_story_map_beeper_png, 6, 16, 16, 0, 3));
  teleportShade.reset(CreateBuffer(280, 120));
  // The buffer's format is read below, so a failed allocation must be skipped. Alpha 0 keeps the
  // shade invisible until a teleport raises it.
  if (teleportShade) {
    SDL_FillRect(teleportShade.get(), nullptr, SDL_MapRGB(teleportShade->format, 0, 0, 0));
    SetAlpha(teleportShade.get(), 0);
  }
  // The bubble's text is measured with this font, so it has to be loaded before the first frame.
  statsFont.reset(CreateStatsBlackFontPalette());
  stageNumbersFont.reset(CreateStoryStageNumbersFont());
  numbersFont.reset(CreateStoryNumbersFont());
  percentageFont.reset(CreateStoryPercentageNumbersFont());
  soundBeeper.reset(LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_story_story_map_beeper_sound_soundbeeper_wav));
  imgMedals.reset(plain(PLIB_sprites_stats_stats_top_bar_medals_png));
  // The story screen's playerWin and playerLose point at these two surfaces without owning them,
  // so they must not be reloaded or freed while that screen lives.
  playerWinStrip.reset(keyed(PLIB_sprites_story_storymap_vaz_win_8_png));
  playerLoseStrip.reset(keyed(PLIB_sprites_story_storymap_vaz_lose_15_png));
}
