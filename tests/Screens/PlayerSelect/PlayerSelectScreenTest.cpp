// The character selection run frame by frame as players press keys: the intro, the grid
// and its hidden slot, every step of the choice with its changes and sounds, the
// computer's level, the ways back to the menu, the VS display and the fade that ends
// the choice, and a story boss stage's VS display.
#include "Screens/PlayerSelect/PlayerSelectScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"
#include "support/SongMaker.h"
#include "support/SoundSpy.h"
#include "support/StandInStageLink.h"

namespace {

// The frames of the intro: the delay, then the banner's frames.
constexpr int kIntro = 31;

class PlayerSelectTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
  }

  // A selection past its intro, its players' portraits still flashing in.
  PlayerSelectScreen* choosing(int mode, bool two, bool stances, bool cpu) {
    auto* s = new PlayerSelectScreen(mode, two, stances, cpu);
    mgr->addScreen(s);
    runFrames(kIntro);
    EXPECT_EQ(s->phase, 1);
    return s;
  }

  // Until the portraits have flashed in.
  void settle() { runFrames(12); }

  // Keys pressed together in one frame and released in the next.
  void together(std::initializer_list<SDLKey> keys) {
    for (SDLKey k : keys) pushKey(k);
    mgr->process();
    for (SDLKey k : keys) pushKeyUp(k);
    mgr->process();
  }

  // The screens' kinds, bottom first.
  std::vector<std::string> stack() {
    std::vector<std::string> out;
    for (int i = 0; i < mgr->stack->size(); i++) {
      Screen* s = mgr->getScreen(i);
      if (dynamic_cast<PlayerSelectScreen*>(s)) out.push_back("selection");
      else if (dynamic_cast<BlockFade*>(s)) out.push_back("BlockFade");
      else if (dynamic_cast<SliceFade2*>(s)) out.push_back("SliceFade2");
      else if (auto* m = dynamic_cast<MainMenuScreen2*>(s)) out.push_back("menu " + std::to_string(m->entryDelay));
      else out.push_back(s->name);
    }
    return out;
  }
};

TEST_F(PlayerSelectTest, KeysWaitForTheIntroAndTheFirstChoosingFrameCountsAtOnce) {
  auto* s = new PlayerSelectScreen(GAMEMODE_ENDLESS, false, false, false);
  mgr->addScreen(s);
  EXPECT_EQ(animPlayerSelect.counter[0], 0) << "the banner plays from its first frame";
  for (int f = 1; f < kIntro; f++) {
    pushKey(SDLK_RIGHT);
    pushKey(SDLK_s);
    runFrames(1);
    pushKeyUp(SDLK_RIGHT);
    EXPECT_EQ(s->phase, 0) << "frame " << f;
    // The banner waits for the delay, then moves on a draw a frame.
    EXPECT_EQ(animPlayerSelect.counter[0], f < 15 ? 0 : f - 14) << "frame " << f;
  }
  runFrames(1);
  EXPECT_EQ(s->phase, 1);
  EXPECT_EQ(s->player1.slot, 0);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER_FLASH);
  EXPECT_EQ(s->player1.stepTimer, 1);
  runFrames(9);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER_FLASH);
  runFrames(1);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER);
}

TEST_F(PlayerSelectTest, AMoveFlashesThePortraitInAndWhileItFlashesAcceptAndCancelDoNothing) {
  PlayerSelectScreen* s = choosing(GAMEMODE_ENDLESS, false, false, false);
  tapKey(SDLK_s);
  tapKey(SDLK_a);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER_FLASH);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection"}));
  settle();
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.slot, 1);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER_FLASH);
  runFrames(5);
  // A second move starts the flash again.
  tapKey(SDLK_DOWN);
  EXPECT_EQ(s->player1.slot, 4);
  EXPECT_EQ(s->player1.stepTimer, 2);
  // A held key does not repeat.
  pushKey(SDLK_LEFT);
  runFrames(30);
  pushKeyUp(SDLK_LEFT);
  runFrames(1);
  EXPECT_EQ(s->player1.slot, 3);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER);
  tapKey(SDLK_s);
  EXPECT_EQ(s->player1.step, CHOICE_SKILL);
}

TEST_F(PlayerSelectTest, PlayerTwoSteersWithTheKeypadOnlyWhenTwoPlayersChoose) {
  PlayerSelectScreen* alone = choosing(GAMEMODE_ENDLESS, false, false, false);
  settle();
  for (SDLKey k : {SDLK_KP4, SDLK_KP6, SDLK_KP8, SDLK_END, SDLK_DELETE}) tapKey(k);
  EXPECT_EQ(alone->player2.slot, 2);
  EXPECT_EQ(alone->player2.step, CHOICE_CHARACTER);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection"}));
  mgr->removeTopScreen();

  PlayerSelectScreen* s = choosing(GAMEMODE_VERSUS, true, true, false);
  settle();
  // Up onto player 1 stays; left jumps over player 1; both move in one frame.
  tapKey(SDLK_KP4);
  EXPECT_EQ(s->player2.slot, 1);
  tapKey(SDLK_KP4);
  EXPECT_EQ(s->player2.slot, 2) << "over player 1 on slot 0";
  together({SDLK_DOWN, SDLK_KP5});
  EXPECT_EQ(s->player1.slot, 3);
  EXPECT_EQ(s->player2.slot, 5);
  tapKey(SDLK_KP4);
  EXPECT_EQ(s->player2.slot, 4);
  tapKey(SDLK_KP4);
  EXPECT_EQ(s->player2.slot, 5) << "over player 1 on slot 3";
  tapKey(SDLK_KP4);
  tapKey(SDLK_UP);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.slot, 1);
  tapKey(SDLK_KP8);
  EXPECT_EQ(s->player2.slot, 4) << "up onto player 1 stays";
  settle();
  tapKey(SDLK_END);
  EXPECT_EQ(s->player2.step, CHOICE_SKILL);
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER);
}

TEST_F(PlayerSelectTest, TheHiddenSequenceLeadsToSlotSixUnlessTheOtherPlayerStandsThere) {
  const SDLKey keys[4] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
  const SDLKey pad[4] = {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6};
  auto enter = [&](const SDLKey* of, int presses) {
    for (int i = 0; i < presses; i++) tapKey(of[HIDDEN_SEQUENCE[i]]);
  };
  PlayerSelectScreen* s = choosing(GAMEMODE_VERSUS, true, true, false);
  // A wrong press part way starts over: the whole sequence is needed after it.
  enter(keys, 5);
  tapKey(SDLK_RIGHT);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->hiddenProgress[0], 0);
  enter(keys, HIDDEN_SEQUENCE_LENGTH - 1);
  EXPECT_NE(s->player1.slot, GRID_HIDDEN_SLOT);
  tapKey(keys[HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH - 1]]);
  EXPECT_EQ(s->player1.slot, GRID_HIDDEN_SLOT);
  EXPECT_EQ(s->hiddenProgress[0], 0);
  EXPECT_EQ(characterOfSlot(s->player1.slot), CHARACTER_2);

  // Player 2 completes it while player 1 stands on slot 6: the last press's move holds.
  enter(pad, HIDDEN_SEQUENCE_LENGTH - 1);
  const int before = s->player2.slot;
  tapKey(pad[HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH - 1]]);
  EXPECT_EQ(s->player2.slot, gridMove(before, HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH - 1], GRID_HIDDEN_SLOT, true));
  EXPECT_NE(s->player2.slot, GRID_HIDDEN_SLOT);

  // Player 1 leaves slot 6 with an ordinary move; presses past the character step
  // do not count toward the sequence.
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.slot, s->player2.slot == 1 ? 2 : 1);
  settle();
  tapKey(SDLK_s);
  for (int i = 0; i < 2; i++) enter(keys, HIDDEN_SEQUENCE_LENGTH);
  EXPECT_EQ(s->hiddenProgress[0], 0);
  EXPECT_NE(s->player1.slot, GRID_HIDDEN_SLOT);
}

// Player 1's step after each of a row of keys, for every way the selection is built.
TEST_F(PlayerSelectTest, EachCreatorsChoiceGoesThroughItsStepsForwardAndBack) {
  const struct Case {
    const char* name;
    int mode;
    bool two, stances, cpu;
    std::vector<SDLKey> keys;
    std::vector<int> steps;
  } cases[] = {
      {"one board", 1, false, false, false,
       {SDLK_s, SDLK_s, SDLK_a, SDLK_a, SDLK_s, SDLK_s},
       {CHOICE_SKILL, CHOICE_LEVEL, CHOICE_SKILL, CHOICE_CHARACTER_FLASH, CHOICE_SKILL, CHOICE_LEVEL}},
      {"one board to the end", 2, false, false, false, {SDLK_s, SDLK_s, SDLK_s}, {CHOICE_SKILL, CHOICE_LEVEL, CHOICE_READY}},
      {"two boards", 11, true, false, false,
       {SDLK_s, SDLK_s, SDLK_s, SDLK_a, SDLK_s, SDLK_s},
       {CHOICE_SKILL, CHOICE_LEVEL, CHOICE_READY, CHOICE_LEVEL, CHOICE_READY, CHOICE_READY}},
      {"versus of two", 14, true, true, false,
       {SDLK_s, SDLK_s, SDLK_s, SDLK_s, SDLK_a, SDLK_a, SDLK_s, SDLK_s},
       {CHOICE_SKILL, CHOICE_LEVEL, CHOICE_STANCE, CHOICE_READY, CHOICE_STANCE, CHOICE_LEVEL, CHOICE_STANCE,
        CHOICE_READY}},
      {"versus the computer", 14, false, true, true,
       {SDLK_s, SDLK_s, SDLK_s, SDLK_a, SDLK_s, SDLK_s},
       {CHOICE_SKILL, CHOICE_LEVEL, CHOICE_STANCE, CHOICE_LEVEL, CHOICE_STANCE, CHOICE_CPU_LEVEL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    PlayerSelectScreen* s = choosing(c.mode, c.two, c.stances, c.cpu);
    settle();
    qln_test::SoundSpy sounds;
    for (size_t i = 0; i < c.keys.size(); i++) {
      const int step = s->player1.step;
      tapKey(c.keys[i]);
      EXPECT_EQ(s->player1.step, c.steps[i]) << "key " << i;
      // Accepting sounds, going back is silent (the block fade's own sounds aside).
      const bool accepted = c.keys[i] == SDLK_s && step != CHOICE_READY && step != CHOICE_CHARACTER_FLASH;
      std::vector<std::string> played = sounds.played();
      played.erase(std::remove(played.begin(), played.end(), "?"), played.end());
      EXPECT_EQ(played, accepted ? std::vector<std::string>{"selCursor"} : std::vector<std::string>{});
      if (s->player1.step == CHOICE_CHARACTER_FLASH) settle();
    }
  }

  // Player 2 of a versus of two reaches the stance; from the ready step a cancel goes
  // back to it, and the computer's level is only player 1's.
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  PlayerSelectScreen* s = choosing(14, true, true, false);
  settle();
  for (int i = 0; i < 3; i++) tapKey(SDLK_END);
  EXPECT_EQ(s->player2.step, CHOICE_STANCE);
  tapKey(SDLK_END);
  EXPECT_EQ(s->player2.step, CHOICE_READY);
  tapKey(SDLK_DELETE);
  EXPECT_EQ(s->player2.step, CHOICE_STANCE);
}

TEST_F(PlayerSelectTest, SkillAndLevelTurnRoundStancesStopAtTheirEndsAndEachChangeShowsBriefly) {
  PlayerSelectScreen* s = choosing(14, true, true, false);
  settle();
  qln_test::SoundSpy sounds;
  tapKey(SDLK_s);
  sounds.played();
  // Skill: left from Beginner turns round to Expert; the change shows for 3 frames.
  pushKey(SDLK_LEFT);
  runFrames(1);
  EXPECT_EQ(s->player1.skill, 2);
  EXPECT_EQ(s->player1.prevSkill, 0);
  EXPECT_EQ(s->player1.step, CHOICE_SKILL_CHANGE);
  pushKeyUp(SDLK_LEFT);
  runFrames(2);
  EXPECT_EQ(s->player1.step, CHOICE_SKILL_CHANGE);
  EXPECT_EQ(sounds.played(), std::vector<std::string>({"tab"}));
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.skill, 2) << "keys wait for the change to end";
  EXPECT_EQ(s->player1.step, CHOICE_SKILL);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.skill, 0);
  EXPECT_EQ(s->player1.prevSkill, 2);
  EXPECT_EQ(sounds.played(), std::vector<std::string>({"tab"}));
  runFrames(2);
  tapKey(SDLK_UP);
  EXPECT_EQ(s->player1.skill, 0) << "up and down change nothing";

  // Level: right twice from Normal to Master; each change shows for 2 frames.
  tapKey(SDLK_s);
  pushKey(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->player1.step, CHOICE_LEVEL_CHANGE);
  pushKeyUp(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->player1.step, CHOICE_LEVEL_CHANGE);
  runFrames(1);
  EXPECT_EQ(s->player1.step, CHOICE_LEVEL);
  tapKey(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->player1.level, 2);
  EXPECT_EQ(s->player1.prevLevel, 1);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.level, 0) << "Master turns round to Normal";

  // Stance: from balance to attack, no further, and no sound at the end.
  runFrames(1);
  tapKey(SDLK_s);
  sounds.played();
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.stance, 2);
  EXPECT_EQ(sounds.played(), std::vector<std::string>({"tab"}));
  runFrames(1);
  EXPECT_EQ(s->player1.step, CHOICE_STANCE);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->player1.stance, 2);
  EXPECT_EQ(s->player1.step, CHOICE_STANCE);
  EXPECT_EQ(sounds.played(), std::vector<std::string>{});
  for (int i = 0; i < 3; i++) {
    tapKey(SDLK_LEFT);
    runFrames(1);
  }
  EXPECT_EQ(s->player1.stance, 0);
  // Player 2's choices are its own.
  EXPECT_EQ(s->player2.skill, 0);
  EXPECT_EQ(s->player2.stance, 1);
}

TEST_F(PlayerSelectTest, TheComputersTopLevelTakesThreePressesAtTheLevelBelowAndTheFaceTurnsOnEachChange) {
  PlayerSelectScreen* s = choosing(14, false, true, true);
  EXPECT_EQ(s->cpuLevel, 2);
  settle();
  for (int i = 0; i < 3; i++) tapKey(SDLK_s);
  tapKey(SDLK_s);
  ASSERT_EQ(s->player1.step, CHOICE_CPU_LEVEL);
  qln_test::SoundSpy sounds;
  // A change turns the face, which takes its seven frames; keys wait for it.
  pushKey(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->cpuLevel, 3);
  EXPECT_EQ(s->player1.step, CHOICE_CPU_LEVEL_CHANGE);
  EXPECT_TRUE(s->cpuTurnUp && !s->cpuTurnDown);
  pushKeyUp(SDLK_RIGHT);
  runFrames(5);
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(s->cpuLevel, 3);
  EXPECT_EQ(s->player1.step, CHOICE_CPU_LEVEL);
  EXPECT_EQ(sounds.played(), std::vector<std::string>({"tab"}));
  auto right = [&] {
    tapKey(SDLK_RIGHT);
    runFrames(6);
  };
  right();
  right();
  EXPECT_EQ(s->cpuLevel, 5);
  right();
  right();
  EXPECT_EQ(s->cpuLevel, 5) << "two presses at level 5 change nothing";
  EXPECT_EQ(s->player1.step, CHOICE_CPU_LEVEL);
  right();
  EXPECT_EQ(s->cpuLevel, 6);
  right();
  EXPECT_EQ(s->cpuLevel, 6);
  tapKey(SDLK_LEFT);
  EXPECT_EQ(s->cpuLevel, 5);
  EXPECT_TRUE(!s->cpuTurnUp && s->cpuTurnDown);
  runFrames(6);
  right();
  right();
  EXPECT_EQ(s->cpuLevel, 5) << "going down starts the count of presses again";
  right();
  EXPECT_EQ(s->cpuLevel, 6);
  for (int i = 0; i < 8; i++) {
    tapKey(SDLK_LEFT);
    runFrames(6);
  }
  EXPECT_EQ(s->cpuLevel, 0);
  // Going back leaves the computer's level as chosen.
  tapKey(SDLK_a);
  EXPECT_EQ(s->player1.step, CHOICE_STANCE);
  EXPECT_EQ(s->cpuLevel, 0);
}

TEST_F(PlayerSelectTest, CancelLeadsBackToTheMenuOnlyWhileTheOtherPlayerStillChoosesACharacter) {
  PlayerSelectScreen* s = choosing(14, true, true, false);
  settle();
  tapKey(SDLK_END);
  tapKey(SDLK_a);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection"})) << "player 2 is past the character";
  tapKey(SDLK_s);
  tapKey(SDLK_DELETE);
  tapKey(SDLK_DELETE);
  EXPECT_EQ(s->player2.step, CHOICE_CHARACTER_FLASH);
  settle();
  tapKey(SDLK_DELETE);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection"})) << "player 1 is past the character";
  tapKey(SDLK_a);
  settle();
  // Both cancels in one frame leave once, and the menu keeps the delay it is built with.
  together({SDLK_a, SDLK_DELETE, SDLK_a});
  EXPECT_EQ(stack(), std::vector<std::string>({"selection", "SliceFade2"}));
  tapKey(SDLK_s);
  runFrames(40);
  EXPECT_EQ(stack(), std::vector<std::string>({"menu -1"}));
}

TEST_F(PlayerSelectTest, TheComputerGetsPlayerOnesSkillAndStanceAtNormalOnAnotherOrdinaryCharacter) {
  for (unsigned seed = 1; seed <= 5; seed++) {
    std::srand(seed);
    for (int slot = 0; slot < GRID_SLOTS; slot++) {
      PlayerSelectScreen s(14, false, true, true);
      s.player1.slot = slot;
      s.player1.skill = 2;
      s.player1.stance = 0;
      s.player1.level = 1;
      s.player2.level = 2;
      for (int i = 0; i < 20; i++) {
        s.chooseRandomAI();
        EXPECT_NE(s.player2.slot, slot);
        EXPECT_GE(s.player2.slot, 0);
        EXPECT_LT(s.player2.slot, GRID_HIDDEN_SLOT);
      }
      EXPECT_EQ(s.player2.skill, 2);
      EXPECT_EQ(s.player2.stance, 0);
      EXPECT_EQ(s.player2.level, 0);
    }
  }
}

TEST_F(PlayerSelectTest, OneBoardAndTwoBoardPracticeFadeAtOnceTheOthersShowTheVSDisplayFirst) {
  const struct Case {
    int mode;
    bool two, stances, cpu;
    bool vs;
  } cases[] = {
      {1, false, false, false, false}, {3, false, false, false, false}, {13, true, false, false, false},
      {11, true, false, false, true},  {12, true, false, false, true},  {14, true, true, false, true},
      {14, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.cpu ? " against the computer" : ""));
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    PlayerSelectScreen* s = choosing(c.mode, c.two, c.stances, c.cpu);
    settle();
    // Every player accepts every step, the last ones of both players in one frame.
    const int steps = 3 + (c.stances ? 1 : 0) + (c.cpu ? 1 : 0) - 1;
    for (int i = 0; i < steps; i++) together(c.two ? std::initializer_list<SDLKey>{SDLK_s, SDLK_END}
                                                : std::initializer_list<SDLKey>{SDLK_s});
    pushKey(SDLK_s);
    pushKey(SDLK_s);
    if (c.two) pushKey(SDLK_END);
    runFrames(1);
    EXPECT_EQ(s->player1.step, CHOICE_READY);
    if (!c.vs) {
      EXPECT_EQ(stack(), std::vector<std::string>({"selection", "BlockFade"}));
      continue;
    }
    EXPECT_EQ(s->phase, 2);
    EXPECT_EQ(stack(), std::vector<std::string>({"selection"}));
    // The VS display takes no key and lasts 75 frames.
    tapKey(SDLK_a);
    runFrames(72);
    EXPECT_EQ(stack(), std::vector<std::string>({"selection"}));
    runFrames(1);
    EXPECT_EQ(s->phaseFrame, 75);
    EXPECT_EQ(stack(), std::vector<std::string>({"selection", "BlockFade"}));
    runFrames(10);
    EXPECT_EQ(stack(), std::vector<std::string>({"selection", "BlockFade"}));
  }
}

// A screen laid over the selection for a while, as a transition may be.
class Cover : public Screen {
 public:
  using Screen::handler;
  void process() override {}
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface*) override {}
  void removed() override { delete this; }
};

TEST_F(PlayerSelectTest, AVSDisplayThatEndsUnderAnotherScreenFadesOnceItIsOnTopAgain) {
  PlayerSelectScreen* s = choosing(14, false, true, true);
  s->player1.step = CHOICE_READY;
  runFrames(1);
  ASSERT_EQ(s->phase, 2);
  auto* cover = new Cover;
  mgr->addScreen(cover);
  runFrames(90);
  EXPECT_EQ(mgr->stack->size(), 2);
  mgr->removeScreen(cover);
  runFrames(1);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection", "BlockFade"}));
}

TEST_F(PlayerSelectTest, AStoryVSDisplayTakesNoKeyKeepsTheSongAndHandsOverToTheStagesRoutine) {
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos20", 1.0));
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos7", 1.0));
  SetNextSong("Quillon.eos7", -1, false);
  PlayNextSong();
  // The boss stage builds its battle below the fade.
  qln_test::StandInStageLink link;
  link.buildBattle = [&] { mgr->addScreenBelow(new Cover); };

  auto* s = new PlayerSelectScreen(GAMEMODE_STORY, true, true, true);
  s->setStoryVS(110, CHARACTER_ZAZURO, &link);
  EXPECT_EQ(s->player1.slot, slotOfCharacter(CHARACTER_VAZ));
  EXPECT_EQ(s->player2.slot, slotOfCharacter(CHARACTER_ZAZURO));
  mgr->addScreenBelow(s);
  EXPECT_STREQ(current_song_path, "Quillon.eos7");
  EXPECT_STREQ(next_song_path, "");
  for (int f = 0; f < 74; f++) {
    pushKey(f % 2 ? SDLK_a : SDLK_s);
    runFrames(1);
  }
  EXPECT_EQ(s->player1.step, CHOICE_CHARACTER_FLASH);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection"}));
  runFrames(1);
  EXPECT_EQ(stack(), std::vector<std::string>({"selection", "BlockFade"}));
  runFrames(BlockFade::kCoveredStep + 1);
  EXPECT_EQ(link.battleStarts, 1);
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_NE(dynamic_cast<Cover*>(mgr->getScreen(0)), nullptr) << "the battle stands where the selection stood";
  runFrames(20);
  EXPECT_EQ(link.battleStarts, 1);
  EXPECT_EQ(mgr->stack->size(), 1);
}

TEST_F(PlayerSelectTest, AnArcadeSelectionStartsItsOwnSong) {
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos20", 1.0));
  mgr->addScreen(new PlayerSelectScreen(GAMEMODE_ENDLESS, false, false, false));
  EXPECT_STREQ(current_song_path, "Quillon.eos20");
}

// The colour the screen shows for a picture's pixel at (x, y), when nothing covers it.
Uint32 shownAs(SDL_Surface* video, SDL_Surface* picture, int x, int y) {
  const Uint8 index = static_cast<Uint8>(GetPixel(picture, x, y));
  const SDL_Color c = picture->format->palette->colors[index];
  return SDL_MapRGB(video->format, c.r, c.g, c.b);
}

// The drawing, probed where the pictures stand: the frame of the hidden slot only while
// a cursor is on it, and the computer's stars.
TEST_F(PlayerSelectTest, TheHiddenFrameShowsOnlyWithACursorOnItAndTheStarsCountTheComputersLevel) {
  PlayerSelectScreen* s = choosing(14, false, true, true);
  settle();
  // The middle of the hidden cell, which the cursor's ring leaves free.
  const Uint32 without = GetPixel(video, 160, 145);
  s->player1.slot = GRID_HIDDEN_SLOT;
  runFrames(1);
  EXPECT_EQ(GetPixel(video, 160, 145), shownAs(video, s->hiddenFrame.get(), 16, 16));
  EXPECT_NE(GetPixel(video, 160, 145), without);
  s->player1.slot = 0;
  runFrames(1);
  EXPECT_EQ(GetPixel(video, 160, 145), without);

  // The middle of each of the five stars' places on the bar at (113, 107).
  s->player1.step = CHOICE_CPU_LEVEL;
  for (int level : {0, 3, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    s->cpuLevel = level;
    runFrames(1);
    for (int i = 0; i < 5; i++) {
      const int x = 119 + 10 * i + s->star->w / 2, y = 110 + s->star->h / 2;
      const Uint32 expected = level == 6  ? shownAs(video, s->topBar.get(), x - 113, y - 107)
                              : i < level ? shownAs(video, s->star.get(), x - 119 - 10 * i, y - 110)
                                          : shownAs(video, s->starsBar.get(), x - 113, y - 107);
      EXPECT_EQ(GetPixel(video, x, y), expected) << "star " << i;
    }
  }
  // Stars and bars differ where the probes look, so the probes tell them apart.
  const int x = s->star->w / 2, y = s->star->h / 2;
  EXPECT_NE(shownAs(video, s->star.get(), x, y), shownAs(video, s->starsBar.get(), 6 + x, 3 + y));
  EXPECT_NE(shownAs(video, s->topBar.get(), 6 + x, 3 + y), shownAs(video, s->starsBar.get(), 6 + x, 3 + y));
}

// The VS display's portraits come to rest where the choice showed them: player 1's at
// x = -15, player 2's at x = 175, both at the top; every visible pixel of each, away from
// the VS banner between them, is on the screen where that place puts it.
TEST_F(PlayerSelectTest, TheVSDisplaysPortraitsComeToRestAtTheirChoicePlaces) {
  PlayerSelectScreen* s = choosing(GAMEMODE_VERSUS, true, true, false);
  s->player1.slot = 4;
  s->player2.slot = 3;
  s->player1.step = s->player2.step = CHOICE_READY;
  runFrames(1);
  ASSERT_EQ(s->phase, 2);
  runFrames(30);
  const struct Placed {
    SDL_Surface* picture;
    int x, screenX0, screenX1;
  } placed[] = {{s->portrait[4].get(), -15, 0, 106}, {s->portraitRight[3].get(), 175, 215, 320}};
  for (const Placed& p : placed) {
    ASSERT_NE(p.picture, nullptr);
    const Uint32 key = p.picture->format->colorkey;
    int seen = 0;
    for (int y = 0; y < p.picture->h && y < 240; y++) {
      for (int x = 0; x < p.picture->w; x++) {
        const int sx = p.x + x;
        if (sx < p.screenX0 || sx >= p.screenX1 || GetPixel(p.picture, x, y) == key) continue;
        ASSERT_EQ(GetPixel(video, sx, y), shownAs(video, p.picture, x, y)) << "at " << sx << ", " << y;
        seen++;
      }
    }
    EXPECT_GT(seen, 1000);
  }
}

// Player 2's portraits of characters 8 and 2 are pictures of their own, flashed and
// darkened from the palette kept of player 1's form: the two must share it.
TEST_F(PlayerSelectTest, PlayerTwosOwnPortraitsKeepTheColoursOfPlayerOnesForms) {
  PlayerSelectScreen s(GAMEMODE_VERSUS, true, true, false);
  for (int slot = 0; slot < GRID_SLOTS; slot++) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    ASSERT_NE(s.portraitRight[slot], nullptr);
    const SDL_Palette* right = s.portraitRight[slot]->format->palette;
    const SDL_Palette* kept = s.portraitPalette[slot].get();
    ASSERT_TRUE(right != nullptr && kept != nullptr);
    ASSERT_EQ(right->ncolors, kept->ncolors);
    EXPECT_EQ(std::memcmp(right->colors, kept->colors, sizeof(SDL_Color) * right->ncolors), 0);
  }
}

}  // namespace
