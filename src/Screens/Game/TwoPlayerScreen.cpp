/*
 * Runs a match on two boards by moving one phase counter through the rounds. In a frame of play,
 * handler() passes the keys on to the arena, process() asks the arena whether the round is over
 * and lets the AIs move, and draw() shows the state. afterDraw() then steps the display and,
 * through stepPhase(), the phase. Ways out that need the screen covered start a transition that is
 * given the address of `covered`, and postProcess() acts once that flag is set. The boards,
 * results and figures live in the arena, while this screen keeps the phase, the round number, the
 * AIs and the pictures.
 */
#include "Screens/Game/TwoPlayerScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/CustomSprites.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchKeys.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

namespace {

const int BOARD_X[2] = {16, 176};
const int BOARD_Y = 48;
const int FIGURE_X[2] = {98, 175};
const int FIGURE_Y = 7;
// Two minutes, at the rate that makes the demonstration's 1800 frames one minute.
const int TIME_BATTLE_FRAMES = 3600;
const int COMPUTER_DIFFICULTY = 3;
const int WINS_NEEDED = 2;
// Stage ids are world * 100 + number, so this is number 13 of world 8.
const int FINAL_BATTLE = 813;
// The demonstration gives way to the logos after a minute of play.
const uint32_t DEMO_FRAMES = 1800;
const int TRANSITION_FRAMES = 15;
// Into the next round the presses come back from the top: ten rows up to their rest.
const int RECEDE_FROM_ROW = 1;
const int RECEDE_STEP = -1000;
const int FIGURE_ROUND_LOST = 7;  // the loser's (or both, after a draw) way into the next round

// The pictures of a world: the overlay over the arena and the two board backs.
struct StagePictures {
  // Archive entry numbers, loaded only when the world is picked.
  int overlay, back[2];
};
// The row is the world's number and also its bit in the arena's versusWorlds, so the order of the
// rows must match those bits.
const StagePictures STAGES[] = {
    {PLIB_sprites_battle_two_board_overlay_world_0_two_player_png,
     {PLIB_backgrounds_twoplayer_screen_back1_png, PLIB_backgrounds_twoplayer_screen_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_a_png,
     {PLIB_sprites_story_stagea_back1_png, PLIB_sprites_story_stagea_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_b_png,
     {PLIB_sprites_story_stageb_back1_png, PLIB_sprites_story_stageb_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_c_png,
     {PLIB_sprites_story_stagec_back1_png, PLIB_sprites_story_stagec_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_d_png,
     {PLIB_sprites_story_staged_back1_png, PLIB_sprites_story_staged_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_e_png,
     {PLIB_sprites_story_stagee_back1_png, PLIB_sprites_story_stagee_back2_png}},
    {PLIB_sprites_battle_two_board_overlay_world_f_png,
     {PLIB_sprites_story_stagef_back1_png, PLIB_sprites_story_stagef_back2_png}},
};
const int WORLDS = sizeof STAGES / sizeof STAGES[0];

// Where each side's head-up display stands.
struct SideLayout {
  // Holds only what differs between the sides; the heights they share (16, 24, 32 and 49) stand in
  // drawSide().
  int scoreX, skillX, stanceX, specialX, winFacesX, gaugeX, gaugeY;
};
const SideLayout SIDES[2] = {{74, 16, 14, 16, 80, -1, -1}, {275, 246, 242, 245, 224, 217, 53}};

// The intro's replays, board by board: the moves and the new rows.
struct IntroReplay {
  const char* moves[2];
  const char* columns[2];
};
const IntroReplay INTRO_REPLAYS[2] = {
    {{"demoplay/intro_windclear_normal.prep", "demoplay/beginner_t1.prep"},
     {"demoplay/intro_windclear_normal.crep", "demoplay/intro_fullcombo_normal.crep"}},
    {{"demoplay/intro_fullvoid_normal.prep", "demoplay/intro_elemx4_master.prep"},
     {"demoplay/intro_fullvoid_normal.crep", "demoplay/intro_elemx4_master.crep"}},
};

// A screen has no manager of its own until it is added to one, so the constructor needs the global
// one. The result can still be NULL, and callers check it.
ScreenManager* screenManagerOf(Screen* s) { return s->manager != nullptr ? s->manager : globalScreenManager; }

}  // namespace

TwoPlayerScreen::TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Level,
                                 int p1Stance, CharacterId p2Char, int p2Skill, int p2Level, int p2Stance,
                                 bool endless, bool timeBattle, bool versus, bool p1Cpu, bool p2Cpu) {
  TwoPlayerScreenInit(gameScreen, p1Char, p1Skill, p1Level, p1Stance, p2Char, p2Skill, p2Level, p2Stance, endless,
                      timeBattle, versus);
  // Has to follow the shared set-up, which clears both flags.
  cpu[0] = p1Cpu;
  cpu[1] = p2Cpu;
}

TwoPlayerScreen::TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Level,
                                 int p1Stance, CharacterId p2Char, int p2Skill, int p2Level, int p2Stance,
                                 bool endless, bool timeBattle, bool versus) {
  TwoPlayerScreenInit(gameScreen, p1Char, p1Skill, p1Level, p1Stance, p2Char, p2Skill, p2Level, p2Stance, endless,
                      timeBattle, versus);
}

TwoPlayerScreen::TwoPlayerScreen(GameScreen* gameScreen, CharacterId p1Char, int p1Skill, int p1Stance,
                                 CharacterId p2Char, int p2Skill, int p2Stance, bool endless, bool timeBattle,
                                 bool versus) {
  TwoPlayerScreenInit(gameScreen, p1Char, p1Skill, 0, p1Stance, p2Char, p2Skill, 0, p2Stance, endless, timeBattle,
                      versus);
}

void TwoPlayerScreen::TwoPlayerScreenInit(GameScreen* g, CharacterId p1Char, int p1Skill, int p1Level,
                                          int p1Stance, CharacterId p2Char, int p2Skill, int p2Level,
                                          int p2Stance, bool endless, bool timeBattleOn, bool versus) {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/TwoPlayerScreen");
  pollHandler = true;
  gameScreen = g;
  goneLink = g->stageLink;
  round = 0;
  character[0] = p1Char;
  character[1] = p2Char;
  cpu[0] = cpu[1] = 0;
  demo = 0;
  g->SetScoreCountSave(true);
  paused = 0;

  timeBattle = timeBattleOn;
  if (timeBattle) g->timeLimit = TIME_BATTLE_FRAMES;
  g->frameFrozen = 1;
  g->autoPress = endless;
  g->versus = versus;
  // Practice has no flag of its own among the parameters: it is what remains when the other three
  // modes are off.
  practice = !timeBattleOn && !endless && !versus;

  const CharacterId characters[2] = {p1Char, p2Char};
  const int skills[2] = {p1Skill, p2Skill}, levels[2] = {p1Level, p2Level}, stances[2] = {p1Stance, p2Stance};
  // Needs the arena's mode fields above and fills skill[], which the AI set-up below reads.
  startSides(characters, skills, levels, stances);

  suspended = 0;
  stageOverlay.reset();
  practiceBack[0].reset();
  practiceBack[1].reset();
  if (!practice) {
    RandomStageSelect();
    // RandomStageSelect() only loads the two backs; the arena learns of them here. A new choice
    // later needs this call again, because the old surfaces are freed.
    g->SetPuzzleBack(imageVersusBack[0], imageVersusBack[1]);
  } else {
    practiceBack[0].reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_practice_back1_png));
    practiceBack[1].reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_practice_back2_png));
    g->SetPuzzleBack(practiceBack[0].get(), practiceBack[1].get());
    stageOverlay.reset(keyOnMagenta(LoadImageLib(&QuillonEPLib, PLIB_sprites_practice_background_2p_png)));
  }

  g->SetCursor(0, false);
  phase = TWO_PHASE_START;

  effects.reset(new GameEffectLayer());
  // The totals of the second side rise beside its own board.
  effects->sideX[1] = g->board[1].x + 32;

  // Both sides get an AI, even one played by a person, because cpu[] is filled in only after this
  // set-up.
  for (int s = 0; s < 2; s++) {
    ai[s].reset(new AI(&g->board[s], s));
    ai[s]->SetDifficulty(COMPUTER_DIFFICULTY);
    // Only an Expert may cancel chains and drop panels.
    if (skill[s] == SKILL_EXPERT) ai[s]->useDrop = true;
  }

  // The first match wins: the second special song goes before the first, and both go before the
  // mode's own. Time Battle and Versus without a special song keep the default.
  const char* song = "Quillon.eos10";
  if (g->specialSong2) {
    song = "Quillon.eos23";
  } else if (g->specialSong1) {
    song = "Quillon.eos21";
  } else if (endless) {
    song = "Quillon.eos26";
  } else if (practice) {
    song = "Quillon.eos11";
  }
  SetNextSong(song, -1, false);
  PlayNextSong();

  covered = false;
  if (ScreenManager* m = screenManagerOf(this)) m->mouseAllowed = 1;
}

TwoPlayerScreen::~TwoPlayerScreen() {
  // The story forgets a match screen that is gone, however it went.
  if (goneLink != nullptr) goneLink->matchScreenGone(this);
  // The shared backs of the versus forms are this screen's to free.
  for (SDL_Surface*& back : imageVersusBack) {
    fun_DSDL_FreeSurface(back, __FILE__, __LINE__, "versus board back");
    back = nullptr;
  }
  if (ScreenManager* m = screenManagerOf(this)) m->mouseAllowed = 0;
}

// The screen frees itself here, so nothing may use it after this call.
void TwoPlayerScreen::removed() { delete this; }

void TwoPlayerScreen::changeBackgroundScreen(int imageId) {
  stageOverlay.reset(keyOnMagenta(LoadImageLib(&QuillonEPLib, unsigned(imageId))));
}

// Collects the worlds that may appear and draws one with equal weight for each. With bits 1 and 3
// of versusWorlds set, the candidates are 0, 1 and 3, and rand() % 3 picks among them. World 0
// keeps the count above zero, so the remainder is always defined.
void TwoPlayerScreen::RandomStageSelect() {
  // World 0 always; a world joins once its boss is beaten (as the arena was told).
  int candidates[WORLDS];
  int count = 0;
  candidates[count++] = 0;
  for (int w = 1; w < WORLDS; w++) {
    if (gameScreen->versusWorlds & (1u << w)) candidates[count++] = w;
  }
  const StagePictures& stage = STAGES[candidates[rand() % count]];
  stageOverlay.reset(keyOnMagenta(LoadImageLib(&QuillonEPLib, stage.overlay)));
  for (int b = 0; b < 2; b++) {
    // The backs are plain pointers that outlive this call, so the previous pair has to be freed
    // before its pointers are overwritten.
    fun_DSDL_FreeSurface(imageVersusBack[b], __FILE__, __LINE__, "versus board back");
    imageVersusBack[b] = LoadImageLib(&QuillonEPLib, stage.back[b]);
  }
}

void TwoPlayerScreen::startSides(const CharacterId characters[2], const int skills[2], const int levels[2],
                                 const int stances[2]) {
  // initBoards() reads these arrays, so they must be filled before it runs.
  for (int s = 0; s < 2; s++) {
    skill[s] = skills[s];
    level[s] = levels[s];
    stance[s] = stances[s];
  }
  // The figures come before the arena's set-up, which stands them in their first pose.
  gameScreen->SetCharacters(characters[0], FIGURE_X[0], FIGURE_Y, false, characters[1], FIGURE_X[1], FIGURE_Y,
                            true);
  gameScreen->InitPuzzle(2);
  initBoards(11, true);
  // The round counts are set up only here, at the start of a match. decideMatch() builds fresh
  // boards without this step, or no side could ever collect two wins.
  for (PuzzleBoard& b : gameScreen->board) initPuzzleRounds(&b);
}

// Builds both boards from the stored skill, level and stance. A match starts with rowEnd 11 and
// fresh totals; between rounds decideMatch() passes false for resetTotals, so that the round wins
// and the last result survive.
void TwoPlayerScreen::initBoards(int rowEnd, bool resetTotals) {
  for (int s = 0; s < 2; s++) {
    initPuzzleBoard(&gameScreen->board[s], s, BOARD_X[s], BOARD_Y, 1, rowEnd, 0, 8, 3, 6, true, skill[s], level[s],
                    stance[s], resetTotals);
  }
}

// False as well while the screen has not been added to a manager. Once a pause or a transition
// lies above, it turns false, which keeps a second one from being started.
bool TwoPlayerScreen::onTop() { return manager != nullptr && manager->getTopScreen() == this; }

bool TwoPlayerScreen::finalBattle() const {
  const StageLink* link = gameScreen->stageLink;
  return gameScreen->story && link != nullptr && link->selectedStageId() == FINAL_BATTLE;
}

// ---------------------------------------------------------------------------------------
// Input

void TwoPlayerScreen::handler() {
  // Once the way out has begun, no key may reach the boards or open a pause.
  if (leaving) return;
  if (demo) {
    // Any key ends a demonstration.
    if (findKey(-1) >= 0 && onTop()) {
      if (beginLeaving()) addScreen(new SliceFade2(&covered, false, TRANSITION_FRAMES));
      return;
    }
  }
  GameScreen* g = gameScreen;
  if (!cpu[0]) {
    readBoardKeys(g, 0, PLAYER1_BOARD_KEYS);
    if (keyState(SDLK_RETURN) == 1) {
      // The boards are frozen outside play, so a pause can't open during the count-in or the
      // banners.
      if (!g->frameFrozen) {
        openPause();
        // The story's pause menu takes over at once.
        if (g->story) return;
      }
    } else if (!g->story && keyState(SDLK_LSHIFT) == 1 && (CS_HasSprite || CS_HasSprites[0][0])) {
      g->customSprite[0] = !g->customSprite[0];
    }
  }
  if (!cpu[1]) {
    readBoardKeys(g, 1, PLAYER2_BOARD_KEYS);
    if (keyState(SDLK_RCTRL) == 1 && !g->frameFrozen) openPause();
  }
}

void TwoPlayerScreen::openPause() {
  // One pause at a time: once it is pushed it is on top.
  if (!onTop()) return;
  auto* pause = new PauseScreen(gameScreen);
  if (gameScreen->story) pause->storyMenu = 1;
  // process() copies this flag at its next run and then stops the match's work, as does
  // postProcess().
  gameScreen->paused = 1;
  addScreen(pause);
}

void TwoPlayerScreen::handler(SDL_Event* event) {
  if (!leaving && !demo && PuzzleMouseEnabled) gameScreen->handlerMouse(event);
}

// ---------------------------------------------------------------------------------------
// The frame

void TwoPlayerScreen::process() {
  GameScreen* g = gameScreen;
  // Tested before the pause and suspend checks, and for equality, so it holds only at frame 1800
  // itself.
  if (demo && g->frame == DEMO_FRAMES && onTop()) {
    if (beginLeaving()) addScreen(new SliceFade2(&covered, false, TRANSITION_FRAMES));
    return;
  }
  if (suspended) return;
  // Kept as a copy so that postProcess() goes by the same value as this call, even if the arena's
  // flag changes in between.
  paused = g->paused;
  if (paused) return;
  for (int s = 0; s < 2; s++) g->SetScore(s);
  for (int s = 0; s < 2; s++) g->ProcessEffects(s, effects.get());

  if (phase == TWO_PHASE_PLAY) {
    if (!timeBattle) {
      if (g->RoundEnded() != 0) phase = TWO_PHASE_RESULT;
    } else {
      // A side whose time is up stops while the other plays on; the round ends with both.
      const bool over[2] = {g->TimeOver(0) != 0, g->TimeOver(1) != 0};
      for (int s = 0; s < 2; s++) {
        if (over[s]) g->SetCursor(s, false);
      }
      if (over[0] && over[1]) phase = TWO_PHASE_TIME_OVER;
    }
  }
  // Asked again because the block above may just have ended the round; the computer must not move
  // in that frame.
  if (phase == TWO_PHASE_PLAY) {
    for (int s = 0; s < 2; s++) {
      if (!cpu[s]) continue;
      const int key = ai[s]->ProcessState();
      // Any other value from the AI means no key for the arena this frame.
      if (key >= KEYTYPE_UP && key <= KEYTYPE_DROP_PANEL) g->handleKey(KeyType(key), s);
    }
  }
}

void TwoPlayerScreen::draw(SDL_Surface* target) {
  if (suspended) return;
  GameScreen* g = gameScreen;
  DrawImage(target, stageOverlay.get(), 0, 0);
  g->DrawElapsedTime(target, 160, 12);
  drawSide(target, 0);
  drawSide(target, 1);
  effects->draw(target);
  switch (phase) {
    case TWO_PHASE_ROUND: g->DrawRoundAnimation(target, 82, 103, round); break;
    case TWO_PHASE_READY: g->DrawReadyAnimation(target, 97, 103); break;
    case TWO_PHASE_GO: g->DrawGoAnimation(target, 75, 35); break;
    case TWO_PHASE_TIME_OVER: g->DrawTimeOver(target, 110, 90); break;
    case TWO_PHASE_RESULT:
      // A demonstration still on top shows no banner, since endRound() starts its way out in this
      // frame's afterDraw().
      if (demo && onTop()) break;
      g->DrawWinLose(target, 0, -1, -1);
      g->DrawWinLose(target, 1, -1, -1);
      g->DrawDrawGame(target, -1, -1);
      break;
    default: break;
  }
}

void TwoPlayerScreen::drawSide(SDL_Surface* target, int side) {
  GameScreen* g = gameScreen;
  const SideLayout& at = SIDES[side];
  g->DrawScoreSmall(target, side, at.scoreX, 16);
  g->DrawCharacter(target, side);
  g->DrawSkillPanelVS(target, side, at.skillX, 24);
  g->DrawStanceType(target, side, at.stanceX, 49);
  g->DrawSpecialBarVS(target, side, at.specialX, 32);
  g->DrawWinFaces(target, side, at.winFacesX, 16);
  g->DrawAutoGauge(target, side, at.gaugeX, at.gaugeY);
  g->DrawTimeCombo(target, side);
  g->DrawTimeChain(target, side, true);
  g->DrawDangerBar(target, side);
  if (g->versus) g->DrawVSAttack(target, side);
}

// The head-up display moves on in the order it is drawn.
void TwoPlayerScreen::advanceSide(int side) {
  GameScreen* g = gameScreen;
  g->AdvanceCharacter(side);
  g->AdvanceSpecialBarVS(side);
  g->AdvanceWinFaces(side);
  g->AdvanceAutoGauge(side);
  g->AdvanceTimeCombo(side);
  g->AdvanceTimeChain(side);
  g->AdvanceDangerBar(side);
}

void TwoPlayerScreen::afterDraw() {
  if (suspended) return;
  advanceSide(0);
  advanceSide(1);
  effects->advanceTotals();
  stepPhase();
}

void TwoPlayerScreen::stepPhase() {
  GameScreen* g = gameScreen;
  // Counts the wait from -30 up to 0: thirty calls, then the Round banner.
  if (phase < TWO_PHASE_ROUND) {
    phase++;
    return;
  }
  switch (phase) {
    case TWO_PHASE_ROUND:
      // Undoes the hiding done by the time-over step and by endRound() in the round before.
      g->cursorHidden = 0;
      if (g->AdvanceRoundAnimation(round)) phase = TWO_PHASE_READY;
      return;
    case TWO_PHASE_READY:
      if (g->AdvanceReadyAnimation()) {
        // The Go animation is played once per round, so it has to be rewound before each use.
        AnimationReset(&animGo);
        phase = TWO_PHASE_GO;
      }
      return;
    case TWO_PHASE_GO:
      if (!g->AdvanceGoAnimation()) return;
      phase = TWO_PHASE_PLAY;
      g->SetCursor(0, true);
      g->SetCursor(1, true);
      g->frameFrozen = 0;
      for (int s = 0; s < 2; s++) {
        if (cpu[s]) ai[s]->reset();
      }
      return;
    // Only process() leaves this phase, and it returns early while the match is paused, so a pause
    // holds the sequence here.
    case TWO_PHASE_PLAY:
      return;
    case TWO_PHASE_TIME_OVER:
      g->frameFrozen = g->cursorHidden = 1;
      if (g->AdvanceTimeOver()) {
        // The result has to be settled before the next phase, whose banners show it.
        g->SetScoreWinner();
        phase = TWO_PHASE_RESULT;
      }
      return;
    case TWO_PHASE_RESULT:
      endRound();
      return;
    case TWO_PHASE_DECISION:
      decideMatch();
      return;
    case TWO_PHASE_NEXT_ROUND:
      startNextRound();
      return;
    // The phases without a case are plain delays. After the banners the count goes from 5 to 65 in
    // sixty calls, then decideMatch() moves it to 66, and 59 more bring it to 125 and the next
    // round.
    default:
      phase++;
      return;
  }
}

// Called every frame of the result phase until the banners are done, so the freezing and the
// switching off of the AIs are repeated and must stay harmless to repeat.
void TwoPlayerScreen::endRound() {
  GameScreen* g = gameScreen;
  // A demonstration ends with its first round.
  if (demo && onTop()) {
    if (beginLeaving()) addScreen(new SliceFade2(&covered, false, TRANSITION_FRAMES));
    return;
  }
  for (int s = 0; s < 2; s++) {
    if (!cpu[s]) continue;
    ai[s]->RestartBlocks();
    ai[s]->enabled = false;
  }
  g->frameFrozen = g->cursorHidden = 1;
  g->SetCursor(0, false);
  g->SetCursor(1, false);
  // Each side's banner reports its end from then on, so the two need not end together.
  const bool finished[2] = {g->AdvanceWinLose(0), g->AdvanceWinLose(1)};
  if (finished[0] && finished[1]) {
    phase++;
  } else if (g->AdvanceDrawGame()) {
    phase++;
  }
}

// Runs once per round, since both outcomes move the phase away from 65. At one win each, neither
// side has two and the boards are made ready for another round; at 2 to 1 the match is over and
// side 0 is the winner.
void TwoPlayerScreen::decideMatch() {
  GameScreen* g = gameScreen;
  if (playerInfo != nullptr) playerInfo->GameHours += g->frame;
  setHiScores(&g->board[0], false);
  const bool won[2] = {g->board[0].roundWins >= WINS_NEEDED, g->board[1].roundWins >= WINS_NEEDED};
  if (!won[0] && !won[1]) {
    // Fresh boards that keep their round's result; the presses recede over them.
    initBoards(-1, false);
    for (PuzzleBoard& b : g->board) {
      b.rowEnd = RECEDE_FROM_ROW;
      b.pressStep = RECEDE_STEP;
      b.tremble = true;
    }
    phase++;
    return;
  }
  phase = TWO_PHASE_MATCH_OVER;
  if (!onTop() || !beginLeaving()) return;
  const int winner = won[0] ? 0 : 1;
  if (finalBattle()) {
    // The stage is told the outcome now but gets the battle back only in postProcess(), once the
    // transition has covered the screen. Side 0 is the heroine's.
    gameScreen->stageLink->bossBattleWon(winner == 0);
    addScreen(new SliceFade2(&covered, false, TRANSITION_FRAMES));
  } else {
    showResult(winner);
  }
}

// Takes the side's index, 0 or 1, so 1 - winner is the loser. The story's link is passed on only
// in a story match.
void TwoPlayerScreen::showResult(int winner) {
  addScreen(new YouWinScreen(character[winner], character[1 - winner], 0, 0, 0,
                             gameScreen->story ? gameScreen->stageLink : nullptr));
  // The wipe takes the result screen over and removes this screen and the arena beneath.
  manager->setEffect(new SliceFade(1, 0, 2, TRANSITION_FRAMES));
}

// Works from the results of the round just played, so they are reset to playing only at the end.
// If side 1 lost round 0, its figure alone gets the transition and round becomes 1; after a draw
// both figures get it and round stays 0.
void TwoPlayerScreen::startNextRound() {
  GameScreen* g = gameScreen;
  for (PuzzleBoard& b : g->board) b.pressHP = PRESS_HP_MAX;
  // Has to come before the figures' transitions, because the arena's set-up puts them back in
  // their first pose.
  g->InitPuzzle(2);
  for (int s = 0; s < 2; s++) {
    const int result = g->board[s].result;
    if ((result == RESULT_LOSE || result == RESULT_DRAW) && g->character[s])
      g->character[s]->SetAnimTransition(FIGURE_ROUND_LOST, 0);
  }
  // A drawn round is played again under its number.
  if (g->board[0].result != RESULT_DRAW) round++;
  for (PuzzleBoard& b : g->board) {
    b.result = RESULT_PLAYING;
    b.cursorCol = 3;
    b.cursorRow = 6;
    b.lost = false;
  }
  phase = TWO_PHASE_ROUND;
}

void TwoPlayerScreen::postProcess() {
  if (suspended || paused) return;
  effects->process();
  if (covered && demo) {
    // The attract loop starts again from the logos.
    manager->addScreenBelow(destination::logos());
    manager->removeScreen(gameScreen);
    removeScreen();
    return;
  }
  if (covered) {
    // The final battle hands over to its stage, which takes the match screens away.
    covered = false;
    if (gameScreen->stageLink != nullptr) gameScreen->stageLink->handBackBossBattle();
    return;
  }
  if (gameScreen->itemVictory && onTop()) {
    // The skip item won the story battle.
    gameScreen->itemVictory = 0;
    if (gameScreen->stageLink != nullptr) gameScreen->stageLink->bossBattleWon(true);
    if (!beginLeaving()) return;
    if (finalBattle()) {
      addScreen(new SliceFade2(&covered, false, TRANSITION_FRAMES));
    } else {
      // The item is the player's, so side 0 is the winner whatever the boards show.
      showResult(0);
    }
  }
}

// ---------------------------------------------------------------------------------------
// The intro's battles

void TwoPlayerScreen::setIntro() {
  phase = TWO_PHASE_PLAY;
  gameScreen->cursorHidden = 0;
  gameScreen->SetCursor(0, true);
  gameScreen->SetCursor(1, true);
  gameScreen->frameFrozen = 0;
}

void TwoPlayerScreen::runIntroReps(int part) {
  // INTRO_REPLAYS has two entries; any other part is ignored and loads nothing.
  if (part < 0 || part > 1) return;
  const IntroReplay& r = INTRO_REPLAYS[part];
  for (int b = 0; b < 2; b++) gameScreen->LoadReplayLib(&QuillonEPLib, r.moves[b], r.columns[b], b);
}

void TwoPlayerScreen::setIntro2() {
  // New figures in place of the old, which go with their faces and plates; the screen's
  // own characters stay those it was built with.
  const CharacterId characters[2] = {CHARACTER_ILVO, CHARACTER_KEPH};
  const int skills[2] = {SKILL_EXPERT, SKILL_ADVANCED}, levels[2] = {LEVEL_NORMAL, LEVEL_MASTER}, stances[2] = {0, 0};
  // Refills skill, level and stance and builds new boards, so replays for this battle must be
  // loaded after it.
  startSides(characters, skills, levels, stances);
  setIntro();
}
