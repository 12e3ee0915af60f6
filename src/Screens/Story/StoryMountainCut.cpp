// The mountain cut's pictures, drawn from the scene's counters.
#include "Data/ExtractLib.h"
#include "Drawing/ImageLoaders.h"
#include "PLIB.h"
#include "Screens/Story/StoryCutScene.h"

// The first picture is loaded unkeyed because drawMountainCut lays it down first as the opaque
// base; the others are keyed so that what lies under them shows around their shapes.
void StoryCutScene::LoadResourcesMountainCut() {
  cut5Background.reset(LoadImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_background1_png));
  cut5Background1.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_background2_png));
  cut5Background2.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_background3_png));
  cut5Mountain.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_mountain_png));
  cut5Vaz.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_vaz_png));
  cut5Ilvo.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_ilvo_png));
  cut5IlvoPaint.reset(LoadKeyedImageLib(&QuillonEPLib, PLIB_sprites_story_cutscene5_ilvopaint_png));
}

void StoryCutScene::drawMountainCut(SDL_Surface* target) {
  DrawImage(target, cut5Background.get(), 80, 52);
  // Only state 0 moves the view. Later states ask for the layout of the last view frame, so
  // mountain and figures stay where the move left them.
  const MountainLayout view = mountainLayout(cut5.state == 0 ? cut5.viewFrame : MOUNTAIN_VIEW_FRAMES);
  // The dialogue band under the picture window.
  if (cut5.state == 1 || cut5.state == 2 || cut5.state == 4) DrawImagePart(target, imgBlack.get(), 0, 0, 320, 88, 0, 152);
  // Both bands end at 240: 152 + 88 and 172 + 68. This one starts at 172, the bottom edge of the
  // 120-line window at 52.
  if (cut5.state == 3) DrawImagePart(target, imgBlack.get(), 0, 0, 320, 68, 0, 172);
  switch (cut5.state) {
    case 0:
      if (cut5.viewFrame <= 59) {
        DrawImagePartCropLimit(target, cut5Background1.get(), 0, 0, 160, 120, 80, view.sceneryY, &cutRect);
      } else {
        DrawImageCropLimit(target, cut5Background1.get(), 80, view.sceneryY, &cutRect);
      }
      break;
    case 4:
      DrawImageCropLimit(target, cut5Background2.get(), 80, 52, &cutRect);
      break;
    default:
      DrawImageCropLimit(target, cut5Background1.get(), 80, 52, &cutRect);
      // The new scenery fades in over the old one, and state 4 then draws it alone. Its alpha goes
      // back to 255 because state 4 draws the same surface without setting it.
      if (cut5.state == 3) {
        SetAlpha(cut5Background2.get(), cut5.newSceneryAlpha);
        DrawImageCropLimit(target, cut5Background2.get(), 80, 52, &cutRect);
        SetAlpha(cut5Background2.get(), 255);
      }
      break;
  }
  DrawImageCropLimit(target, cut5Mountain.get(), 80, view.mountainY, &cutRect);
  DrawImage(target, cut5Vaz.get(), 81, view.vazY);
  SetAlpha(cut5Ilvo.get(), cut5.ilvoAlpha);
  DrawImage(target, cut5Ilvo.get(), 108, view.ilvoY);
  if (cut5.paintFrame >= 0) {
    // Each position lasts 15 frames and the two 10-pixel cells swap every 3. Frame 20 gives
    // position 1 and, from 20 / 3 = 6, cell 0. A negative frame draws nothing.
    const int i = cut5.paintFrame / 15;
    DrawImagePart(target, cut5IlvoPaint.get(), ((cut5.paintFrame / 3) % 2) * 10, 0, 10, 14, 80 + MOUNTAIN_PAINT_X[i],
                  62 + MOUNTAIN_PAINT_Y[i]);
  }
  // Drawn after the figures so that it darkens them too. The black picture is shared with the
  // dialogue band, so its alpha is restored.
  if (cut5.state == 0 && cut5.viewFrame <= 59) {
    SetAlpha(imgBlack.get(), cut5.viewBlackAlpha);
    DrawImagePart(target, imgBlack.get(), 0, 0, 160, 120, 80, 52);
    SetAlpha(imgBlack.get(), 255);
  }
  if (cut5.dialogueShown) drawCutDialog(target);
}
