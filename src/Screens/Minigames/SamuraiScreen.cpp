/*
 * Plays a series of sword duels decided by when the slash key is pressed. Each duel goes from the
 * intro through the cue to the wait, where handlePlay asks the meter whether the slash was a hit;
 * a hit leads to the next enemy's intro or, after the last one, to the closing scene, and a miss
 * hands over a failure. stepGame calls the step of the current phase, which advances animations
 * and sets the figure, alphas and flags. drawScene only reads these, so what is on screen is
 * settled in the step.
 */
#include "Screens/Minigames/SamuraiScreen.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Minigames/MinigameMenuScreen.h"

namespace {

const MinigamePhases kSamuraiPhases = {
    -1,    -1, -1, -1, SAMURAI_DUEL, -1, SAMURAI_PAUSE, SAMURAI_FAIL_WINDOW, SAMURAI_QUIT_FADE,
    false, false, false,
};

SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

// Keys the strip's picture before handing the Animation over. The frame count must agree with the
// strip, as the drawing code wraps or stops at the same constants.
Animation keyedStrip(int entry, int frames, int w, int h) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, frames, w, h, 1, 0, 0, 2);
  keyOnMagenta(a.image);
  return a;
}

SDL_Surface* filled(Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = CreateBuffer(160, 120);
  if (s != nullptr) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
  return s;
}

// In the order of SamuraiSound.
const int kSounds[SAMURAI_SOUNDS] = {
    PLIB_sounds_minigames_samurai_duel_sound_announcement_wav,
    PLIB_sounds_minigames_samurai_duel_sound_win_under_the_white_cover_wav,
    PLIB_sounds_minigames_samurai_duel_sound_miss_also_the_rera_easy_wav,
    PLIB_sounds_minigames_samurai_duel_sound_praise_at_frame_191_wav,
    PLIB_sounds_minigames_samurai_duel_sound_intro_wav,
    PLIB_sounds_minigames_samurai_duel_sound_after_the_slash_frame_5_wav,
    PLIB_sounds_minigames_samurai_duel_sound_start_cue_wav,
    PLIB_sounds_minigames_samurai_duel_sound_hit_wav,
    PLIB_sounds_minigames_samurai_duel_sound_last_hit_wav,
    PLIB_sounds_minigames_samurai_duel_sound_duel_loop_played_with_wav,
};

// One row per duel, in the order they are fought: first the AEX entry, then its strip, as
// LoadAEXLib takes them.
const int kEnemies[SAMURAI_ENEMIES][2] = {
    {PLIB_sprites_minigames_samurai_duel_enemy_1_aex, PLIB_sprites_minigames_samurai_duel_strip_enemy_1_png},
    {PLIB_sprites_minigames_samurai_duel_enemy_2_aex, PLIB_sprites_minigames_samurai_duel_strip_enemy_2_png},
    {PLIB_sprites_minigames_samurai_duel_enemy_3_aex, PLIB_sprites_minigames_samurai_duel_strip_enemy_3_png},
};

constexpr int GRASS_PICTURES = 8, SUN_PICTURES = 4, PRAISE_PICTURES = 44;
// The after-slash picture whose end rings the blade, and the intro's that starts the duel.
constexpr int AFTER_SLASH_EVENT = 100 + 5, INTRO_EVENT = 100 + 1;

// Runs an animation one step without a target surface, leaving the drawing to drawAEX. The result
// is passed on because stepIntro and stepHit wait for particular event codes in it.
int advance(AnimationEX* a) { return RunAEX(nullptr, a, 0, 0, true); }

}  // namespace

SamuraiScreen::SamuraiScreen(MinigameMenuScreen* menu, int players, bool story, int level, bool zoom)
    : MinigameScreen("Screens/Minigames/SamuraiScreen", kSamuraiPhases, menu, players, level, story, zoom),
      samuBackground(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_samurai_background_png)),
      samuForeground(keyed(PLIB_sprites_minigames_samurai_foreground_png)),
      samuSeal(keyed(PLIB_sprites_minigames_samurai_sun_stamp_ilvo_png)),
      samuBar(keyed(PLIB_sprites_minigames_samurai_gauge_png)),
      whiteBuffer(filled(255, 255, 255)),
      blackBuffers{OwnedSurface(filled(0, 0, 0))},
      animGrass(keyedStrip(PLIB_sprites_minigames_samurai_grass_8_36x22_png, GRASS_PICTURES, 36, 22)),
      animWave(keyedStrip(PLIB_sprites_minigames_samurai_windwave_10_16x16_png, SAMURAI_WIND_PICTURES, 16, 16)),
      samuSun(keyedStrip(PLIB_sprites_minigames_samurai_sun_4_160x120_png, SUN_PICTURES, 160, 120)),
      animOmigoto(keyedStrip(PLIB_sprites_minigames_samurai_omigoto_44_80x120_png, PRAISE_PICTURES, 80, 120)),
      windX(SAMURAI_WIND_START),
      meter{0, 0, 0},
      duel(0),
      showForeground(true),
      lastPhase(SAMURAI_DUEL),
      keySlash(SDLK_s),
      whiteAlpha(255),
      blackAlpha(0),
      loopChannel(-1),
      windPicture(-1),
      windShownX(SAMURAI_WIND_START),
      grassTick(0),
      sunTick(0),
      praiseTick(-1),
      foregroundUnderCover(false),
      shownLit(false),
      shownWhite(255),
      bannerShown(false),
      cueShown(false),
      closing(false),
      figure(nullptr) {
  // The duel has no song: the center's fades out.
  Mix_FadeOutMusic(1500);
  // Ties each animation holder to its AEX entry and strip, so that one loop loads them all.
  struct Load {
    OwnedAEX* aex;
    int entry, strip;
  } loads[] = {
      {&animIntro, PLIB_sprites_minigames_samurai_duel_samurai_entering_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_entering_png},
      {&animIdle, PLIB_sprites_minigames_samurai_duel_samurai_standing_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_standing_png},
      {&animSlash, PLIB_sprites_minigames_samurai_duel_samurai_slashing_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_slashing_png},
      {&animAfterSlash, PLIB_sprites_minigames_samurai_duel_samurai_after_the_slash_event_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_after_the_slash_png},
      {&animHit, PLIB_sprites_minigames_samurai_duel_samurai_hit_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_hit_png},
      {&animFinalSlash, PLIB_sprites_minigames_samurai_duel_samurai_last_slash_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_last_slash_png},
      {&animFinalPose, PLIB_sprites_minigames_samurai_duel_samurai_last_pose_aex,
       PLIB_sprites_minigames_samurai_duel_strip_samurai_last_pose_png},
      {&animBanner, PLIB_sprites_minigames_samurai_duel_duel_banner_aex,
       PLIB_sprites_minigames_samurai_duel_strip_duel_banner_png},
      {&animCue, PLIB_sprites_minigames_samurai_duel_start_cue_aex,
       PLIB_sprites_minigames_samurai_duel_strip_start_cue_png},
  };
  for (const Load& l : loads) LoadAEXLib(&QuillonEPLib, l.aex->get(), l.entry, l.strip);
  for (int e = 0; e < SAMURAI_ENEMIES; e++) LoadAEXLib(&QuillonEPLib, animEnemy[e].get(), kEnemies[e][0], kEnemies[e][1]);
  for (int s = 0; s < SAMURAI_SOUNDS; s++) samuraiSound[s].reset(LoadSoundEffectLib(&QuillonEPLib, kSounds[s]));
  ResetPlayer(0);
}

// The body runs before the members are destroyed, so stopLoop can still compare the playing chunk
// with the one in samuraiSound.
SamuraiScreen::~SamuraiScreen() { stopLoop(); }

// Brings a new game back to the first enemy's intro. This is the one place that rewinds the
// enemies and the banner; stepHit leaves them as they are between duels. grassTick may run on,
// since it only selects a picture by remainder.
void SamuraiScreen::resetGame() {
  stopLoop();
  phase[0] = SAMURAI_INTRO;
  duel = 0;
  samuraiResetMeter(meter);
  windX = SAMURAI_WIND_START;
  showForeground = true;
  lastPhase = SAMURAI_DUEL;
  for (OwnedAEX* a : {&animIntro, &animIdle, &animSlash, &animAfterSlash, &animHit, &animFinalSlash, &animFinalPose,
                      &animBanner, &animCue})
    ResetAEX(a->get());
  for (OwnedAEX& e : animEnemy) ResetAEX(e.get());
  praiseTick = -1;
  sunTick = 0;
  closing = false;
  // The first intro comes out of white; later ones come out of the black that stepHit has built
  // up.
  whiteAlpha = 255;
  blackAlpha = 0;
  figure = animIntro.get();
}

void SamuraiScreen::play(SamuraiSound s) { PlaySoundEffect(samuraiSound[s].get(), 0); }

// The loop is started at every duel's intro; the one of the duel before goes first, so
// that one plays at most.
void SamuraiScreen::startLoop() {
  stopLoop();
  loopChannel = PlaySoundEffect(samuraiSound[SAMURAI_SOUND_LOOP].get(), -1);
}

// Only the loop's own channel: the channel may have gone to another sound since.
void SamuraiScreen::stopLoop() {
  // Mix_QuerySpec returns 0 while no audio device is open, and then the channel is not looked at.
  const bool open = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (open && loopChannel >= 0 && Mix_GetChunk(loopChannel) == samuraiSound[SAMURAI_SOUND_LOOP].get())
    Mix_HaltChannel(loopChannel);
  // Forgetting the channel in every case makes a second call do nothing.
  loopChannel = -1;
}

// Halting channel -1 silences all channels in SDL_mixer, the duel loop among them, so its number
// is dropped as well. Used where the last hit or the miss must begin in silence.
void SamuraiScreen::haltAll() {
  Mix_HaltChannel(-1);
  loopChannel = -1;
}

void SamuraiScreen::handler() {
  MinigameScreen::handler();
  // Quit, the story's exits and Retry leave no duel sound behind.
  if (leaving || phase[0] == SAMURAI_QUIT_FADE) stopLoop();
}

void SamuraiScreen::handlePlay() {
  const int slash = keyState(keySlash);
  // The slash is looked at first and returns, so it wins over a pause asked for in the same frame.
  if (slash == 1 || slash == 2) {
    phase[0] = samuraiSlash(meter) ? SAMURAI_HIT : SAMURAI_MISS;
    // The hit, win and miss steps start their sounds at frame 0 and time everything after it by
    // this counter, so it must restart with the phase.
    frameCount[0] = 0;
    return;
  }
  // A held slash key keeps the pause shut.
  if (findKey(keySlash) == -1 && pressed(SDLK_RETURN)) {
    phase[0] = SAMURAI_PAUSE;
    frameCount[0] = 0;
  }
}

void SamuraiScreen::stepIntro() {
  whiteAlpha = std::max(0, whiteAlpha - SAMURAI_COVER_FADE);
  blackAlpha = std::max(0, blackAlpha - SAMURAI_COVER_FADE);
  // Here the cover is shown with its alpha after the fade, unlike in the closing scene.
  shownWhite = whiteAlpha;
  const bool covered = whiteAlpha > 0 || blackAlpha > 0;
  figure = animIntro.get();
  // The samurai does not start entering until both covers are gone. The loop and the intro sound
  // wait for the event inside the animation rather than for a frame number.
  if (!covered && !AEXEnded(animIntro.get()) && advance(animIntro.get()) == INTRO_EVENT) {
    startLoop();
    play(SAMURAI_SOUND_INTRO);
  }
  // Tested again after the advance, so the step that ends the intro already shows the standing
  // figure and moves on to the cue.
  if (AEXEnded(animIntro.get())) {
    figure = animIdle.get();
    phase[0] = SAMURAI_CUE;
    // The banner is not rewound between duels, so it appears and sounds in the first duel of a
    // game only.
    if (!AEXEnded(animBanner.get())) play(SAMURAI_SOUND_BANNER);
  }
  // The two flags are opposites here: the foreground is drawn either beneath the covers or on its
  // own, not twice.
  showForeground = !covered;
  foregroundUnderCover = covered;
}

void SamuraiScreen::stepCue() {
  int& fc = frameCount[0];
  advance(animIdle.get());
  figure = animIdle.get();
  // Returning before the counter moves keeps it at 0 while the banner runs, so the cue sound below
  // starts on the first step after the banner.
  if (!AEXEnded(animBanner.get())) {
    advance(animBanner.get());
    bannerShown = true;
    return;
  }
  if (fc == 0) play(SAMURAI_SOUND_CUE);
  fc++;
  advance(animCue.get());
  cueShown = true;
  if (AEXEnded(animCue.get())) {
    // The cue is rewound here for the next duel, because stepHit does not do it. From this step on
    // a slash can be judged.
    ResetAEX(animCue.get());
    cueShown = false;
    phase[0] = SAMURAI_DUEL;
  }
}

void SamuraiScreen::stepHit() {
  int& fc = frameCount[0];
  if (fc == 0) play(SAMURAI_SOUND_HIT);
  fc++;
  // The slash plays to its end before the after-slash animation begins; the enemy's fall runs
  // beside them from its own frame.
  if (!AEXEnded(animSlash.get())) {
    advance(animSlash.get());
    figure = animSlash.get();
  } else {
    if (advance(animAfterSlash.get()) == AFTER_SLASH_EVENT) play(SAMURAI_SOUND_AFTER_SLASH);
    figure = animAfterSlash.get();
  }
  if (fc >= SAMURAI_FALL_FROM) advance(animEnemy[duel].get());
  if (fc == SAMURAI_BLACK_SET) blackAlpha = 0;
  // From here the foreground moves beneath the black cover, which thickens each frame and stops at
  // 255.
  if (fc >= SAMURAI_BLACK_FROM) {
    showForeground = false;
    foregroundUnderCover = true;
    blackAlpha = std::min(255, blackAlpha + SAMURAI_BLACK_FADE);
  }
  // Everything the next round replays is rewound, and the counter goes back to 0, which stepCue
  // needs to sound its cue. The black is left standing for stepIntro to fade out.
  if (fc == SAMURAI_NEXT_DUEL) {
    duel++;
    for (OwnedAEX* a : {&animIdle, &animIntro, &animSlash, &animAfterSlash}) ResetAEX(a->get());
    phase[0] = SAMURAI_INTRO;
    fc = 0;
    samuraiResetMeter(meter);
    figure = animIntro.get();
  }
}

// Works in two parts divided by closing: first the last slash and pose with the enemy falling,
// then the closing scene. The flag is set by the step in which the pose ends.
void SamuraiScreen::stepWin() {
  int& fc = frameCount[0];
  if (fc == 0) {
    haltAll();
    play(SAMURAI_SOUND_LAST_HIT);
  }
  fc++;
  if (!closing) {
    // Held at full while the last slash plays, without being drawn, so that the closing scene
    // opens fully white.
    whiteAlpha = 255;
    if (!AEXEnded(animFinalSlash.get())) {
      advance(animFinalSlash.get());
      figure = animFinalSlash.get();
    } else {
      advance(animFinalPose.get());
      figure = animFinalPose.get();
      closing = AEXEnded(animFinalPose.get());
    }
    if (fc >= SAMURAI_FALL_FROM) advance(animEnemy[duel].get());
    return;
  }
  // The closing scene: the sun, the pose, the seal, the white cover going and the praise.
  showForeground = false;
  figure = animFinalPose.get();
  sunTick++;
  // The fade two lines down takes the alpha off 255, so the sound starts once.
  if (whiteAlpha == 255) play(SAMURAI_SOUND_WHITE);
  shownWhite = whiteAlpha;
  whiteAlpha = std::max(0, whiteAlpha - SAMURAI_WHITE_FADE);
  // The poses may end earlier than the closing scene's count begins. Lifting the counter to that
  // start keeps the praise at a fixed distance from it.
  if (fc < SAMURAI_CLOSING_FROM) fc = SAMURAI_CLOSING_FROM;
  if (fc < SAMURAI_PRAISE_FROM) return;
  if (fc == SAMURAI_PRAISE_FROM) play(SAMURAI_SOUND_PRAISE);
  // Each praise picture lasts two ticks. Starting from -1, the first step gives tick 0 and picture
  // 0; the cap is 43 * 2 = 86, which is picture 43, the last of 44, and stays there.
  praiseTick = std::min(praiseTick + 1, (PRAISE_PICTURES - 1) * 2);
  // The win is handed over as soon as the last praise picture is reached.
  if (praiseTick / 2 == PRAISE_PICTURES - 1) {
    handOverResult(menuLink(), true, level);
    lastPhase = SAMURAI_HIT;
  }
}

void SamuraiScreen::stepMiss() {
  int& fc = frameCount[0];
  if (fc == 0) {
    haltAll();
    play(SAMURAI_SOUND_MISS);
  }
  fc++;
  advance(animHit.get());
  figure = animHit.get();
  // The failure is handed over only after the samurai's hit animation has ended, and the window
  // opens once the menu link reports it as counted.
  if (AEXEnded(animHit.get())) handOverResult(menuLink(), false, level);
  if (failureCounted(menuLink())) openFailureWindow();
}

void SamuraiScreen::stepForeground() {
  grassTick++;
  // Read before the meter moves, so the highlight drawn this frame belongs to the state before the
  // step.
  shownLit = samuraiMeterHighlighted(meter);
  // The meter is told whether the duel is waiting for a slash, and the full window is looked up
  // per level and duel. duel stays inside the table because stepHit, which raises it, is not
  // called for the last enemy.
  samuraiMeterStep(meter, phase[0] == SAMURAI_DUEL, kSamuraiFullWindow[level][duel]);
}

void SamuraiScreen::stepGame() {
  // Picture and position are both taken before the wind moves, so the two drawn together belong to
  // the same moment. The wind runs in every phase.
  windPicture = samuraiWindPicture(windX);
  windShownX = windX;
  samuraiWindStep(windX);
  // These flags hold for one frame and the phase's step sets them again if needed. showForeground,
  // in contrast, keeps its value until a step changes it.
  foregroundUnderCover = false;
  bannerShown = cueShown = false;
  // The white cover of the closing scene is drawn with the alpha it has before it fades.
  shownWhite = whiteAlpha;
  switch (phase[0]) {
    case SAMURAI_INTRO:
      stepIntro();
      break;
    case SAMURAI_CUE:
      stepCue();
      break;
    case SAMURAI_DUEL:
      advance(animIdle.get());
      figure = animIdle.get();
      lastPhase = SAMURAI_DUEL;
      break;
    case SAMURAI_HIT:
      // With three enemies, duels 0 and 1 go on to another intro and duel 2 goes to the win.
      if (duel < SAMURAI_ENEMIES - 1) {
        stepHit();
      } else {
        stepWin();
      }
      break;
    case SAMURAI_MISS:
      stepMiss();
      break;
    case SAMURAI_FAIL_WINDOW:
      lastPhase = SAMURAI_FAIL_WINDOW;
      break;
    default:
      break;
  }
  // Must follow the switch, as it depends on the flags set there. The meter and the grass move
  // only while the foreground is drawn, so both stand still in the closing scene.
  if (showForeground || foregroundUnderCover) stepForeground();
}

void SamuraiScreen::drawAEX(SDL_Surface* target, AnimationEX* a, int x, int y) {
  if (a == nullptr) return;
  // A current frame below 0 is raised to 0, so such an animation shows its first picture; an ended
  // one is passed as -100 whatever its current frame is.
  const int frame = AEXEnded(a) ? -100 : std::max(a->curFrame[0], 0);
  DrawFrameAEX(target, a, frame, x, y);
}

void SamuraiScreen::drawCover(SDL_Surface* target, SDL_Surface* cover, int alpha, int x, int y) {
  // A cover with no alpha left is skipped altogether.
  if (alpha <= 0) return;
  SetAlpha(cover, alpha);
  DrawImage(target, cover, x, y);
}

void SamuraiScreen::drawBar(SDL_Surface* target, int x, int y) {
  SDL_Surface* bar = samuBar.get();
  DrawImagePart(target, bar, 0, 0, BAR_W, BAR_H, x + BAR_X, y + BAR_Y);
  const int h = samuraiFillHeight(meter.gauge);
  if (h <= 0) return;
  // The fill is cut from the bottom up, with the same row offset in the picture and on screen so
  // the rows line up. A height of 10 copies the ten rows ending at SAMURAI_FILL_BOTTOM. The lit
  // and the plain fill differ only in the column they are cut from.
  DrawImagePart(target, bar, shownLit ? LIT_COLUMN : FILL_COLUMN, SAMURAI_FILL_BOTTOM + 1 - h, BAR_W, h, x + BAR_X,
                y + BAR_Y + SAMURAI_FILL_BOTTOM + 1 - h);
}

void SamuraiScreen::drawForeground(SDL_Surface* target, int x, int y) {
  DrawImage(target, samuForeground.get(), x, y + 100);
  // A grass picture lasts two ticks, so ticks 0 and 1 show picture 0 and tick 16 starts the eight
  // over.
  DrawFrame(target, animGrass.get(), (grassTick / 2) % GRASS_PICTURES, x, y + 98);
  drawBar(target, x, y);
}

void SamuraiScreen::drawScene(SDL_Surface* target, int x, int y) {
  DrawImage(target, samuBackground.get(), x, y);
  // The wave is 16 pixels wide, so subtracting 16 puts its right edge at windShownX. A negative
  // picture means no wave this frame.
  if (windPicture >= 0) DrawFrame(target, animWave.get(), windPicture, x + windShownX - 16, y + 88);
  // The closing scene replaces the duel entirely. The white lies over the sun, pose and seal but
  // beneath the praise, which fills the right half of the view.
  if (closing) {
    DrawFrame(target, samuSun.get(), (sunTick / 2) % SUN_PICTURES, x, y);
    drawAEX(target, animFinalPose.get(), x, y + 44);
    DrawImage(target, samuSeal.get(), x + 2, y + 89);
    drawCover(target, whiteBuffer.get(), shownWhite, x, y);
    if (praiseTick >= 0) DrawFrame(target, animOmigoto.get(), praiseTick / 2, x + 80, y);
    return;
  }
  drawAEX(target, figure, x, y + 44);
  AnimationEX* enemy = animEnemy[std::min(duel, SAMURAI_ENEMIES - 1)].get();
  drawAEX(target, enemy, x + enemy->x + 10, y + enemy->y + 44);
  if (bannerShown) drawAEX(target, animBanner.get(), x, y + 41);
  if (cueShown) drawAEX(target, animCue.get(), x, y + 11);
  // The order matters: covers drawn after the foreground hide the gauge and grass along with the
  // fighters.
  if (foregroundUnderCover) {
    drawForeground(target, x, y);
    drawCover(target, whiteBuffer.get(), shownWhite, x, y);
    drawCover(target, blackBuffers[0].get(), blackAlpha, x, y);
  }
  if (showForeground) drawForeground(target, x, y);
}
