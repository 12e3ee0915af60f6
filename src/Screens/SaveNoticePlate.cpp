#include "Screens/SaveNoticePlate.h"

#include "Engine/ConfigFile.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"

namespace {

// Four seconds at the game's pace, long enough to read two lines.
constexpr int kNoticeFrames = 120;
// Left of the saving icon at (274, 204), on the bottom of the screen.
const SDL_Rect kPlate = {4, 201, 266, 36};

// Each notice in English and Japanese, two lines each.
const char* const kLines[2][2][2] = {
    {{"Nothing is saved this run.", nullptr},
     {"\x01このプレイでは　なにも", "\x01セーブされません。"}},
    {{"The game could not be saved.", "It tries again at the next save."},
     {"\x01セーブできませんでした。", "\x01つぎのセーブで　また　ためします。"}},
};

}  // namespace

SaveNoticePlate::~SaveNoticePlate() {
  FreeFont(font_);
  FreeFont(japaneseFont_);
}

void SaveNoticePlate::take() {
  const SaveNotice notice = takeSaveNotice();
  if (notice == SaveNotice::None) return;
  notice_ = notice;
  frames_ = kNoticeFrames;
  japanese_ = PuzzleLANG == 1;
  if (font_ == nullptr) font_ = CreatePuzzleBlackFont();
  if (japaneseFont_ == nullptr) japaneseFont_ = CreateJapaneseFont();
}

const char* SaveNoticePlate::line(int n) const {
  if (notice_ == SaveNotice::None || n < 0 || n > 1) return nullptr;
  return kLines[notice_ == SaveNotice::SaveFailed ? 1 : 0][japanese_ ? 1 : 0][n];
}

void SaveNoticePlate::frame(SDL_Surface* target, bool drawing) {
  if (frames_ == 0) return;
  frames_--;
  if (drawing) draw(target);
}

void SaveNoticePlate::draw(SDL_Surface* target) {
  SDL_Rect border = kPlate;
  // Light, as the game's text boxes are, for the dark letters of both fonts.
  SDL_FillRect(target, &border, SDL_MapRGB(target->format, 40, 40, 72));
  SDL_Rect inside = {(Sint16)(kPlate.x + 1), (Sint16)(kPlate.y + 1), (Uint16)(kPlate.w - 2), (Uint16)(kPlate.h - 2)};
  SDL_FillRect(target, &inside, SDL_MapRGB(target->format, 232, 232, 240));
  const int lines = line(1) != nullptr ? 2 : 1;
  const int lineHeight = japanese_ ? japaneseFont_->lineHeight : font_->lineHeight;
  int y = kPlate.y + (kPlate.h - lines * lineHeight) / 2 + 1;
  for (int n = 0; n < lines; n++, y += lineHeight) {
    const char* text = line(n);
    const int width = text[0] == '\x01' ? GetStringWidthUTF(text + 1, nullptr, japaneseFont_)
                                        : GetStringWidth(text, nullptr, font_);
    DrawString(text, font_, japaneseFont_, kPlate.x + (kPlate.w - width) / 2, y, target, nullptr);
  }
}
