// Writes pictures to look at the cut scenes and the typewriter: for every cut scene of the
// archive a sheet of twelve moments of its playback and the moment halfway through as the
// story screen places it, and the dialogue typewriter typing an English and a Japanese
// line, one panel per moment.
// usage: qln_scene_frames ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/Scenes/ScenePlayer.h"
#include "Drawing/TextAnimation.h"
#include "PngFile.h"
#include "ToolScreen.h"

namespace {

constexpr int kWindowW = 160, kWindowH = 120;
constexpr int kSheetColumns = 4, kSheetRows = 3, kGap = 4;

// Both lines hold a line break, blanks and a colour escape.
const char ENGLISH_LINE[] = "Ilvo: So the festival goes on!\nThe `02`lanterns`00` are lit for you.";
const char JAPANESE_LINE[] = "\x01" "イルヴォ「まつりは　つづくのね！」\n\n\n`02ちょうちん`00に　ひが　ともった。";

bool save(SDL_Surface* picture, const std::string& path) {
  if (writePng(picture, path.c_str())) {
    std::printf("%s\n", path.c_str());
    return true;
  }
  std::fprintf(stderr, "qln_scene_frames: cannot write %s\n", path.c_str());
  return false;
}

int playbackLength(const SceneInfo& si) {
  int calls = 0;
  for (Uint64 f = 0; f < si.sc.frameCount; f++) calls += si.sc.fra[f].duration + 1;
  return calls;
}

// Twelve evenly spaced moments of one playback, and the story screen at its middle.
bool sheetsOfScene(const char* entry, const std::string& folder) {
  SceneInfo si{};
  if (initSceneLibStr(&si, &QuillonEPLib, entry, 0, 0) == 0) return false;
  const int calls = playbackLength(si);
  const int shots = kSheetColumns * kSheetRows;
  SDL_Surface* window = CreateBuffer(kWindowW, kWindowH);
  SDL_Surface* sheet = CreateBuffer(kSheetColumns * (kWindowW + kGap) + kGap, kSheetRows * (kWindowH + kGap) + kGap);
  SDL_Surface* screen = CreateBuffer(320, 240);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 96, 96, 104));
  int shot = 0;
  for (int call = 0; call < calls; call++) {
    SDL_FillRect(window, nullptr, 0);
    SceneInfo atScreen = si;
    atScreen.x = 80;
    atScreen.y = 52;
    if (call == calls / 2) {
      DrawSceneFrame(screen, &atScreen, si.curFrame);
      // The story screen masks what lies left and right of the window.
      SDL_Rect left = {0, 52, 80, 120}, right = {240, 52, 80, 120};
      SDL_FillRect(screen, &left, 0);
      SDL_FillRect(screen, &right, 0);
    }
    DrawScene(window, &si, true, false);
    if (shot < shots && call == shot * (calls - 1) / (shots - 1)) {
      SDL_Rect at = {static_cast<Sint16>(kGap + shot % kSheetColumns * (kWindowW + kGap)),
                     static_cast<Sint16>(kGap + shot / kSheetColumns * (kWindowH + kGap)), 0, 0};
      SDL_BlitSurface(window, nullptr, sheet, &at);
      shot++;
    }
  }
  std::string name = entry;
  name = name.substr(name.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));
  const bool ok = save(sheet, folder + "/" + name + "_frames.png") && save(screen, folder + "/" + name + "_screen.png");
  SDL_FreeSurface(window);
  SDL_FreeSurface(sheet);
  SDL_FreeSurface(screen);
  killScene(&si);
  return ok;
}

// The line typed one letter a frame, shown after each of `moments` frames, one panel each.
bool sheetOfTypewriter(const char* line, Font* font, const std::string& path) {
  const int moments[] = {1, 8, 20, 34, 60};
  const int panelH = 44;
  const int panels = sizeof(moments) / sizeof(moments[0]);
  SDL_Surface* sheet = CreateBuffer(320, panels * panelH);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 44, 64));
  TextAnimation text(line, nullptr, font, 12, 0);
  text.setTypewriterAnimation(1);
  int frame = 0;
  for (int p = 0; p < panels; p++) {
    while (frame < moments[p]) {
      text.step();
      frame++;
    }
    SDL_Rect box = {4, static_cast<Sint16>(p * panelH + 4), 312, static_cast<Uint16>(panelH - 8)};
    SDL_FillRect(sheet, &box, SDL_MapRGB(sheet->format, 248, 248, 240));
    text.y = p * panelH + 10;
    text.draw(sheet);
  }
  const bool ok = save(sheet, path);
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_scene_frames ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  if (openToolScreen("qln_scene_frames") == nullptr) return 1;
  QuillonEPLib = CreateLibData(argv[1], true);
  if (OpenHeader(&QuillonEPLib) != 1) {
    std::fprintf(stderr, "qln_scene_frames: cannot open %s\n", argv[1]);
    return 1;
  }
  const std::string folder = argv[2];
  bool ok = true;
  for (unsigned i = 0; i < QuillonEPLib.headerStrLength; i++) {
    const std::string name = QuillonEPLib.headerStr[i].name;
    if (name.size() > 9 && name.compare(name.size() - 9, 9, ".dotscene") == 0)
      ok = sheetsOfScene(name.c_str(), folder) && ok;
  }
  puzzleFontBlackPal = CreatePuzzleBlackFontPalette();
  japaneseFont = CreateJapaneseFont();
  currentFontJPN = japaneseFont;
  initFontPalettes();
  // The palette form of the dialogue font shows the colour escapes.
  ok = sheetOfTypewriter(ENGLISH_LINE, puzzleFontBlackPal, folder + "/typewriter_english.png") && ok;
  ok = sheetOfTypewriter(JAPANESE_LINE, puzzleFontBlackPal, folder + "/typewriter_japanese.png") && ok;
  return ok ? 0 : 1;
}
