// The mode screen of every match on two boards: Endless, Time Battle and Practice for two,
// Versus of two players or against the computer, the story's boss battles, the title's
// computer-against-computer demonstrations and the intro's scripted battles. It sits
// directly above its arena, which it never owns.
//
// Each frame it reads both sides' keys (a computer side ignores its own and is fed by its
// AI instead), asks the arena whether the round has ended, runs the round sequence (the
// wait, Round, Ready and Go, play, time over, the win, lose or draw banners, the presses
// receding over the fresh boards), counts round wins to two and then hands over to the
// result screen, to the story stage's end, or, in a demonstration, back to the logos.
// The sequence is one phase counter, moved on in afterDraw() as the banners finish.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Engine/AI.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Screen.h"

class GameScreen;
class StageLink;

// The phases of the round sequence that are more than a count.
enum : int32_t {
  TWO_PHASE_START = -30,  // the boards are shown, the clock frozen, for 30 frames
  TWO_PHASE_ROUND = 0,
  TWO_PHASE_READY = 1,
  TWO_PHASE_GO = 2,
  TWO_PHASE_PLAY = 3,
  TWO_PHASE_RESULT = 4,  // the win and lose banners, or the draw
  TWO_PHASE_DECISION = 65,
  TWO_PHASE_NEXT_ROUND = 125,
  TWO_PHASE_MATCH_OVER = 101,
  TWO_PHASE_TIME_OVER = 4000,
};

class TwoPlayerScreen : public Screen {
 public:
  TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Level, int p1Stance,
                  CharacterId p2Char, int p2Skill, int p2Level, int p2Stance, bool endless, bool timeBattle,
                  bool versus, bool p1Cpu, bool p2Cpu);
  // Both sides played by people.
  TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Level, int p1Stance,
                  CharacterId p2Char, int p2Skill, int p2Level, int p2Stance, bool endless, bool timeBattle,
                  bool versus);
  // Both sides at the first level.
  TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Stance, CharacterId p2Char,
                  int p2Skill, int p2Stance, bool endless, bool timeBattle, bool versus);
  ~TwoPlayerScreen() override;
  TwoPlayerScreen(const TwoPlayerScreen&) = delete;
  TwoPlayerScreen& operator=(const TwoPlayerScreen&) = delete;

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The shared set-up of the constructors.
  void TwoPlayerScreenInit(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Level, int p1Stance,
                           CharacterId p2Char, int p2Skill, int p2Level, int p2Stance, bool endless,
                           bool timeBattle, bool versus);
  // Another picture over the arena (an archive entry, magenta keyed).
  void changeBackgroundScreen(int imageId);
  // The pictures of a match that is not practice: world 0's, or those of a world whose
  // boss the player has beaten, chosen at random.
  void RandomStageSelect();

  // The intro's scripted battles: play at once; the replays of part 0 or 1; both sides
  // built again as the intro's second battle wants them.
  void setIntro();
  void runIntroReps(int part);
  void setIntro2();

  // The round sequence's step of this frame, which the drawing shows: banners that finish
  // move the phase on, the decision ends the round or the match.
  void stepPhase();

  int32_t phase;
  int32_t round;  // shown by the Round banner, 0 for the first
  uint8_t paused;
  int32_t timeBattle;
  int32_t stance[2];
  int32_t skill[2];
  int32_t level[2];
  CharacterId character[2];
  std::unique_ptr<AI> ai[2];  // one per side, used by the computer sides
  uint8_t suspended;  // set by the intro while the battle must neither run nor draw
  bool covered;       // the flag of this screen's covering transitions
  OwnedSurface stageOverlay;
  uint8_t demo;  // a title demonstration: a key, frame 1800 or the first round's end stops it
  uint8_t practice;
  OwnedSurface practiceBack[2];
  std::unique_ptr<GameEffectLayer> effects;
  GameScreen* gameScreen;  // not owned
  // The arena's link as this screen was made, told when this screen goes (the arena may
  // be gone by then).
  StageLink* goneLink;
  uint8_t cpu[2];  // the side is played by its AI

 private:
  void openPause();
  bool onTop();
  // The story's final battle, which hands over to its stage without a result screen.
  bool finalBattle() const;
  void endRound();
  void decideMatch();
  void startNextRound();
  // The winner's result screen over the match, which a slice wipe then takes away.
  void showResult(int winner);
  // Both sides' figures, skills, levels and stances, on fresh boards for a match.
  void startSides(const CharacterId characters[2], const int skills[2], const int levels[2], const int stances[2]);
  void initBoards(int rowEnd, bool resetTotals);
  void drawSide(SDL_Surface* target, int side);
  void advanceSide(int side);
};
