// "Samurai Kaseru": the samurai on the left, the enemy of the duel on the right, the
// focus meter in the top-right corner and the grass moving in the wind below. The
// rules of the meter are in Minigames/Samurai; this screen runs the duels' scenes, reads
// "s", plays the sounds and draws. It fades in with covers of its own and shows none of
// the Ready, Go and Finish strips.
#pragma once

#include "Drawing/Owned.h"
#include "Minigames/Samurai.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Sound/SoundEffects.h"

// The roles of the screen's sounds.
enum SamuraiSound {
  SAMURAI_SOUND_BANNER,
  SAMURAI_SOUND_WHITE,
  SAMURAI_SOUND_MISS,
  SAMURAI_SOUND_PRAISE,
  SAMURAI_SOUND_INTRO,
  SAMURAI_SOUND_AFTER_SLASH,
  SAMURAI_SOUND_CUE,
  SAMURAI_SOUND_HIT,
  SAMURAI_SOUND_LAST_HIT,
  SAMURAI_SOUND_LOOP,
  SAMURAI_SOUNDS
};

class SamuraiScreen : public MinigameScreen {
 public:
  SamuraiScreen(MinigameMenuScreen* menu, int players, bool story, int level, bool zoom);
  ~SamuraiScreen() override;

  using MinigameScreen::handler;
  void handler() override;

  // The meter picture's parts and where the meter stands in the view.
  static constexpr int BAR_X = 128, BAR_Y = 2, BAR_W = 30, BAR_H = 70;
  static constexpr int FILL_COLUMN = 30, LIT_COLUMN = 60;

  OwnedSurface samuBackground, samuForeground, samuSeal, samuBar;
  OwnedSurface whiteBuffer, blackBuffers[1];
  OwnedAnimation animGrass, animWave, samuSun, animOmigoto;
  OwnedAEX animIntro, animIdle, animSlash, animAfterSlash, animHit;
  OwnedAEX animFinalSlash, animFinalPose;
  OwnedAEX animEnemy[SAMURAI_ENEMIES];
  OwnedAEX animBanner, animCue;
  OwnedChunk samuraiSound[SAMURAI_SOUNDS];
  int windX;
  SamuraiMeter meter;
  int duel;
  bool showForeground;
  int lastPhase;
  int keySlash;
  // The covers' alpha: white over the first duel, black over the later ones.
  int whiteAlpha, blackAlpha;
  // The channel the duel loop plays on, or -1.
  int loopChannel;
  // What this frame draws, as the step left it.
  int windPicture, windShownX;
  int grassTick, sunTick, praiseTick;
  bool foregroundUnderCover;
  bool shownLit;  // the meter's highlighted fill
  int shownWhite;
  bool bannerShown, cueShown;
  bool closing;  // the win's closing scene: the sun, the pose, the seal, the praise
  AnimationEX* figure;

 protected:
  void resetGame() override;
  void stepGame() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  void startLoop();
  void stopLoop();
  void haltAll();
  void stepIntro();
  void stepCue();
  void stepHit();
  void stepWin();
  void stepMiss();
  void play(SamuraiSound s);
  // Foreground, grass and the meter, drawn once in a frame.
  void stepForeground();
  void drawForeground(SDL_Surface* target, int x, int y);
  void drawBar(SDL_Surface* target, int x, int y);
  void drawAEX(SDL_Surface* target, AnimationEX* a, int x, int y);
  void drawCover(SDL_Surface* target, SDL_Surface* cover, int alpha, int x, int y);
};
