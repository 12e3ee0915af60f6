// The text-in-box check over small planted frames: a text inside a framed box passes; one
// on the box's frame, one hanging below it and one covered by a picture drawn after it
// are each found, and a background or a scene-sized layer counts as no box. A box's
// ground told of inside a background holds its texts, as a plate painted into it does; an
// overlay's texts are in no box.
// The topmost picture decides: a background over a box, a layer over a text, a faded mark.
// A frame of the screen's shake is judged as at rest. A picture of words is judged as a
// text; a text written across a rule on its box is found, one that stands on a bar or
// only touches a mark is not; a covering transition's frames are judged too.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "TextInBoxCheck.h"
#include "support/BuiltArchiveFixture.h"

namespace {

class TextInBoxCheck : public qln_test::DrawnPictureTest {
 protected:
  void SetUp() override {
    DrawnPictureTest::SetUp();
    font = CreateDebugFont();
    ASSERT_NE(font, nullptr);
    // An 80 x 24 box: a plain blue ground in a 2-pixel white frame.
    box = CreateBuffer(80, 24);
    SDL_FillRect(box, nullptr, SDL_MapRGB(box->format, 250, 250, 250));
    SDL_Rect ground{2, 2, 76, 20};
    SDL_FillRect(box, &ground, SDL_MapRGB(box->format, 40, 40, 120));
    patch = CreateBuffer(12, 12);
    SDL_FillRect(patch, nullptr, SDL_MapRGB(patch->format, 200, 30, 30));
    background = CreateBuffer(320, 240);
    SDL_FillRect(background, nullptr, SDL_MapRGB(background->format, 10, 60, 10));
  }
  void TearDown() override {
    FreeFont(font);
    SDL_FreeSurface(box);
    SDL_FreeSurface(patch);
    SDL_FreeSurface(background);
    DrawnPictureTest::TearDown();
  }

  Font* font = nullptr;
  SDL_Surface* box = nullptr;
  SDL_Surface* patch = nullptr;
  SDL_Surface* background = nullptr;
};

// No finding when `found` is nullptr, else exactly one, holding the word `found`.
void expectFinding(const std::vector<std::string>& findings, const char* found, const char* what) {
  if (found == nullptr) {
    EXPECT_TRUE(findings.empty()) << what << ": " << (findings.empty() ? "" : findings[0]);
  } else {
    ASSERT_EQ(findings.size(), 1u) << what;
    EXPECT_NE(findings[0].find(found), std::string::npos) << what << ": " << findings[0];
  }
}

TEST_F(TextInBoxCheck, FindsTextsOnFramesBelowBoxesAndUnderLaterPictures) {
  const struct {
    const char* what;
    int textX, textY;
    bool patchOver;  // a small picture drawn over the text's first letter afterwards
    const char* found;  // a word of the finding, or nullptr for none
  } cases[] = {
      {"inside", 106, 106, false, nullptr},
      {"on the bottom frame", 106, 116, false, "inner area"},
      {"its lower part over the frame and below", 106, 114, false, "inner area"},
      {"on the left frame", 100, 106, false, "inner area"},
      {"covered afterwards", 106, 106, true, "covered"},
  };
  for (const auto& t : cases) {
    SDL_FillRect(drawn, nullptr, 0);
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    DrawImage(drawn, box, 100, 100);
    DrawString("MWb", font, t.textX, t.textY, drawn, nullptr);
    if (t.patchOver) DrawImage(drawn, patch, t.textX, t.textY);
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
  }
}

TEST_F(TextInBoxCheck, GroundsToldOfHoldTheirTextsAndOverlaysAreInNoBox) {
  const struct {
    const char* what;
    int textY;
    bool overlay;       // the text and a picture over it are drawn as an overlay
    const char* found;  // a word of the finding, or nullptr for none
  } cases[] = {
      {"inside the ground", 106, false, nullptr},
      {"across the ground's lower edge", 111, false, "inner area"},
      {"an overlay's, across it and under its own picture", 111, true, nullptr},
  };
  for (const auto& t : cases) {
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    // the ground of a panel painted into the background: 80 x 20 from (100, 100)
    watchBox(drawn, 100, 100, 80, 20);
    {
      std::optional<WatchedOverlay> overlay;
      if (t.overlay) overlay.emplace();
      DrawString("MWb", font, 106, t.textY, drawn, nullptr);
      if (t.overlay) DrawImage(drawn, patch, 106, t.textY);
    }
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
  }
}

// The screen's shake moves the pictures a pixel or two and not the letters: a plate drawn
// right under a text rises over the text's bottom rows for that frame, which is no fault,
// while a plate that covers the text at rest is found shaken too.
TEST_F(TextInBoxCheck, AShakenFrameIsJudgedAsIfItsLettersShookWithIt) {
  DrawImage(drawn, box, 100, 100);
  DrawString("MWb", font, 106, 106, drawn, nullptr);
  const Uint32 ground = SDL_MapRGB(drawn->format, 40, 40, 120);
  int inkBottom = 0;
  for (int y = 102; y < 122; y++)
    for (int x = 102; x < 178; x++)
      if (GetPixel(drawn, x, y) != ground) inkBottom = y;
  ASSERT_GT(inkBottom, 106);

  const struct {
    int shake, plateY;
    bool found;
  } cases[] = {
      {0, inkBottom + 1, false},
      {-2, inkBottom + 1, false},
      {-1, inkBottom + 1, false},
      {0, inkBottom - 1, true},
      {-2, inkBottom - 1, true},
  };
  for (const auto& t : cases) {
    SDL_FillRect(drawn, nullptr, 0);
    DrawnPieces record;
    g_DrawOffset = t.shake;
    DrawImage(drawn, background, 0, 0);
    DrawImage(drawn, box, 100, 100);
    DrawString("MWb", font, 106, 106, drawn, nullptr);
    DrawImage(drawn, patch, 106, t.plateY);
    g_DrawOffset = 0;
    const std::vector<std::string> findings = textsOutsideTheirBoxes(record.pieces());
    EXPECT_EQ(!findings.empty(), t.found) << "shake " << t.shake << ", plate at " << t.plateY << ": "
                                          << (findings.empty() ? "" : findings[0]);
  }
}

// A plate painted into a screen-sized frame (a label's plate in the frame's picture) holds
// its texts as a box does: one running past its right border or its bottom edge is found,
// one on the frame's plain ground beside it is in no box.
TEST_F(TextInBoxCheck, APlatePaintedIntoAFrameHoldsItsTexts) {
  SDL_Surface* frame = CreateBuffer(320, 240);
  SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 60, 90, 140));
  SDL_Rect border{100, 100, 60, 24}, ground{101, 101, 58, 22};
  SDL_FillRect(frame, &border, SDL_MapRGB(frame->format, 250, 250, 250));
  SDL_FillRect(frame, &ground, SDL_MapRGB(frame->format, 40, 40, 120));
  const struct {
    const char* what;
    int textX, textY;
    const char* found;  // a word of the finding, or nullptr for none
  } cases[] = {
      {"inside the plate", 104, 106, nullptr},
      {"its last letters past its right border", 150, 106, "plate"},
      {"over its bottom edge", 104, 114, "plate"},
      {"on the frame's ground beside it", 200, 160, nullptr},
  };
  for (const auto& t : cases) {
    DrawnPieces record;
    DrawImage(drawn, frame, 0, 0);
    DrawString("MWb", font, t.textX, t.textY, drawn, nullptr);
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
  }
  SDL_FreeSurface(frame);
}

// A text on the background alone, or under a picture of a quarter of the screen sliding
// over the scene, or under a curtain as tall as the screen, is nobody's fault.
TEST_F(TextInBoxCheck, BackgroundsAndSceneLayersAreNoBoxes) {
  SDL_Surface* layer = CreateBuffer(200, 120);
  SDL_FillRect(layer, nullptr, SDL_MapRGB(layer->format, 90, 90, 90));
  SDL_Surface* curtain = CreateBuffer(40, 240);
  SDL_FillRect(curtain, nullptr, SDL_MapRGB(curtain->format, 20, 20, 20));
  {
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    DrawString("MWb", font, 10, 10, drawn, nullptr);
    DrawImage(drawn, layer, 0, 0);
    // a curtain as tall as the screen drawn over a text in a box
    DrawImage(drawn, box, 100, 100);
    DrawString("MWb", font, 106, 106, drawn, nullptr);
    DrawImage(drawn, curtain, 104, 0);
    EXPECT_TRUE(textsOutsideTheirBoxes(record.pieces()).empty());
  }
  SDL_FreeSurface(layer);
  SDL_FreeSurface(curtain);
}

// What the letters stand on is the topmost picture under them: a background drawn over a
// box takes the letters out of it, and once a layer hides them, what is drawn on that
// layer covers the layer; a picture faded out to nothing covers nothing. A half-seen fade
// or mark still counts.
TEST_F(TextInBoxCheck, TheTopmostPictureIsWhatLettersStandOnAndWhatCoversThem) {
  SDL_Surface* frame = CreateBuffer(320, 240);  // a screen frame, opaque but for a hole at the top left
  SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 60, 60, 60));
  SDL_Rect hole{0, 0, 40, 40};
  SDL_FillRect(frame, &hole, SDL_MapRGB(frame->format, 255, 0, 255));
  SDL_SetColorKey(frame, SDL_SRCCOLORKEY, SDL_MapRGB(frame->format, 255, 0, 255));
  SDL_Surface* fade = CreateBuffer(320, 240);
  SDL_FillRect(fade, nullptr, 0);
  SetAlpha(fade, 128);
  SDL_Surface* window = CreateBuffer(200, 120);
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 90, 90, 90));
  SDL_Surface* mark = CreateBuffer(12, 12);
  SDL_FillRect(mark, nullptr, SDL_MapRGB(mark->format, 200, 30, 30));

  enum Over { NOTHING, FRAME, FADE };
  const struct {
    const char* what;
    Over between;       // drawn over the box before the text
    int textY;
    bool window;        // a window slides over the text, then the mark lands on the window
    int markAlpha;      // the mark over the text's first letter (-1: none)
    const char* found;  // a word of the finding, or nullptr for none
  } cases[] = {
      {"on the frame drawn over the box, where the box's frame lay", FRAME, 116, false, -1, nullptr},
      {"on the box's frame seen through a fade", FADE, 116, false, -1, "inner area"},
      {"under a window, the mark on the window", NOTHING, 106, true, 255, nullptr},
      {"under a mark faded out", NOTHING, 106, false, 0, nullptr},
      {"under a mark half seen", NOTHING, 106, false, 128, "covered"},
  };
  for (const auto& t : cases) {
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    DrawImage(drawn, box, 100, 100);
    if (t.between == FRAME) DrawImage(drawn, frame, 0, 0);
    if (t.between == FADE) DrawImage(drawn, fade, 0, 0);
    DrawString("MWb", font, 106, t.textY, drawn, nullptr);
    if (t.window) DrawImage(drawn, window, 60, 60);
    if (t.markAlpha >= 0) {
      SetAlpha(mark, t.markAlpha);
      DrawImage(drawn, mark, 106, t.textY);
    }
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
  }
  for (SDL_Surface* s : {frame, fade, window, mark}) SDL_FreeSurface(s);
}

// The rows of a text's ink, as the debug font draws "MWb" at (106, 106) in the box.
struct InkRows {
  int top, bottom;  // bottom inclusive
};

class TextInBoxCheckAcross : public TextInBoxCheck {
 protected:
  void SetUp() override {
    TextInBoxCheck::SetUp();
    DrawImage(drawn, box, 100, 100);
    DrawString("MWb", font, 106, 106, drawn, nullptr);
    const Uint32 ground = SDL_MapRGB(drawn->format, 40, 40, 120);
    ink = {1000, -1};
    for (int y = 102; y < 122; y++)
      for (int x = 102; x < 178; x++)
        if (GetPixel(drawn, x, y) != ground) ink = {std::min(ink.top, y), std::max(ink.bottom, y)};
    ASSERT_GE(ink.bottom - ink.top, 4);
  }

  // A keyed 60 x 8 picture (too low to be a box) with a bar of colour over its rows
  // `from` to `to` (inclusive).
  SDL_Surface* bar(int from, int to) {
    SDL_Surface* s = CreateBuffer(60, 8);
    const Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
    SDL_FillRect(s, nullptr, key);
    SDL_Rect line{0, static_cast<Sint16>(from), 60, static_cast<Uint16>(to - from + 1)};
    SDL_FillRect(s, &line, SDL_MapRGB(s->format, 230, 200, 40));
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
    return s;
  }

  InkRows ink{};
};

// A picture that carries words (a label, a rank letter, a word popping up) is read as a
// text when the drawing says so: on the box's frame it leaves the box, drawn over a text
// it covers it, and a picture drawn over it covers it. Unsaid, it is a picture as any
// other.
TEST_F(TextInBoxCheck, APictureOfWordsIsJudgedAsAText) {
  SDL_Surface* word = CreateBuffer(20, 8);
  SDL_FillRect(word, nullptr, SDL_MapRGB(word->format, 250, 220, 60));
  const struct {
    const char* what;
    int wordX, wordY;
    bool lettered;
    bool overText;      // a text "MWb" lies under the word
    bool patchOver;     // a picture is drawn over the word's left half afterwards
    const char* found;  // a word of the finding, or nullptr for none
  } cases[] = {
      {"inside the box", 140, 108, true, false, false, nullptr},
      {"over the box's top frame", 140, 98, true, false, false, "inner area"},
      {"over the frame, not said to be words", 140, 98, false, false, false, nullptr},
      {"over a text", 106, 106, true, true, false, "covered"},
      {"half under a picture drawn after it", 140, 108, true, false, true, "covered"},
  };
  for (const auto& t : cases) {
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    DrawImage(drawn, box, 100, 100);
    if (t.overText) DrawString("MWb", font, 106, 106, drawn, nullptr);
    {
      std::optional<WatchedLettering> words;
      if (t.lettered) words.emplace();
      DrawImage(drawn, word, t.wordX, t.wordY);
    }
    if (t.patchOver) DrawImage(drawn, patch, t.wordX - 2, t.wordY - 2);
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
  }
  SDL_FreeSurface(word);
}

// A rule drawn on the box that runs through a text's rows, under a text or a picture of
// words, is found; a bar that the text stands on, or one that only touches its top row,
// is not.
TEST_F(TextInBoxCheckAcross, ATextWrittenAcrossARuleOnItsBoxIsFound) {
  const int mid = (ink.top + ink.bottom) / 2;
  ASSERT_GT(mid + 7, ink.bottom) << "the bar it stands on reaches below it";
  const struct {
    const char* what;
    int barTop, barBottom;  // the rows of the bar on the screen
    bool wordsPicture;      // a picture of words lies where the text would
    const char* found;      // a word of the finding, or nullptr for none
  } cases[] = {
      {"a rule through the middle of the text", mid, mid + 1, false, "written across"},
      {"a rule through the middle of a picture of words", mid, mid + 1, true, "written across"},
      {"a rule above the text", ink.top - 3, ink.top - 2, false, nullptr},
      {"a bar touching the text's top row", ink.top - 4, ink.top, false, nullptr},
      {"a bar the text stands on, from its middle down", mid, mid + 7, false, nullptr},
  };
  SDL_Surface* word = CreateBuffer(20, 8);
  SDL_FillRect(word, nullptr, SDL_MapRGB(word->format, 250, 220, 60));
  SDL_Rect hole{2, 2, 16, 4};  // a see-through middle, as between the strokes of letters
  SDL_FillRect(word, &hole, SDL_MapRGB(word->format, 255, 0, 255));
  SDL_SetColorKey(word, SDL_SRCCOLORKEY, SDL_MapRGB(word->format, 255, 0, 255));
  for (const auto& t : cases) {
    const int barY = std::min(t.barTop, t.barBottom - 7);
    ASSERT_LE(t.barBottom - t.barTop, 7) << t.what;
    SDL_Surface* rule = bar(t.barTop - barY, t.barBottom - barY);
    DrawnPieces record;
    DrawImage(drawn, background, 0, 0);
    DrawImage(drawn, box, 100, 100);
    DrawImage(drawn, rule, 104, barY);
    if (t.wordsPicture) {
      const WatchedLettering words;
      DrawImage(drawn, word, 108, mid - 3);
    } else {
      DrawString("MWb", font, 106, 106, drawn, nullptr);
    }
    expectFinding(textsOutsideTheirBoxes(record.pieces()), t.found, t.what);
    SDL_FreeSurface(rule);
  }
  SDL_FreeSurface(word);
}

// The frames of a screen that lives among the covering transitions are judged like any
// other: what covers the scene there is drawn as an overlay.
TEST_F(TextInBoxCheck, AFrameUnderACoveringTransitionIsJudged) {
  FramesOfTexts frames;
  DrawImage(drawn, background, 0, 0);
  DrawImage(drawn, box, 100, 100);
  DrawString("MWb", font, 106, 116, drawn, nullptr);
  {
    const WatchedOverlay covering;
    DrawImage(drawn, patch, 106, 116);
  }
  frames.afterFrame("Screens/Story/StoryModeScreen / Screens/Effects/BlockFade");
  frames.end();
  ASSERT_EQ(frames.findings().size(), 1u);
  EXPECT_NE(frames.findings().begin()->find("inner area"), std::string::npos) << *frames.findings().begin();
}

}  // namespace
