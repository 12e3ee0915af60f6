/*
 * Lays out a window of fixed text and pictures that explains the controls; it reads and saves no
 * settings. The main window creates it once, and closing it only hides it, so the same object can
 * be shown again with its contents intact.
 */
#include "FormKeyboard2.h"

#include "LauncherPictures.h"

FormKeyboard2::FormKeyboard2() : Fl_Double_Window(600, 500, "Keyboard Controls") {
  // The boxes below keep bare pointers to these pictures, so the window holds them as members. One
  // that failed to load is null and leaves its box empty.
  pictures_[0] = loadLauncherPicture(PICTURE_KEYS_PLAYER1);
  pictures_[1] = loadLauncherPicture(PICTURE_KEYS_PLAYER2);
  pictures_[2] = loadLauncherPicture(PICTURE_PAD_AND_MOUSE);
  icon_ = loadLauncherPicture(PICTURE_ICON);

  Image1 = new Fl_Box(10, 10, 285, 84);
  Image1->image(pictures_[0].get());
  Image2 = new Fl_Box(305, 10, 285, 84);
  Image2->image(pictures_[1].get());
  // The box cannot scroll, so its height has to hold every line: 13 here in 212 pixels, about 16
  // for each.
  Text1 = new TextBox(10, 100, 285, 212,
                      {"PLAYER 1:", "", "S: ACCEPT / Flip blocks", "A: CANCEL / Flip blocks",
                       "Q: \"L\" button / Chain Cancel", "W: \"R\" button / Drop", "ENTER: Start / Pause",
                       "Left SHIFT: Select", "", "Arrow Keys: Move", "", "(Keys U, J, H, K  can be used ",
                       "instead of the arrow keys.)"});
  Text2 = new TextBox(305, 100, 285, 212,
                      {"PLAYER 2:", "", "END: ACCEPT / Flip blocks", "DELETE: CANCEL / Flip blocks",
                       "INSERT: \"L\" button / Chain Cancel", "HOME: \"R\" button / Drop",
                       "Right CTRL: Start / Pause", "Right SHIFT: Select", "", "NumPad 8/5/4/6: Move"});
  Line1 = new Fl_Box(FL_THIN_DOWN_BOX, 10, 322, 580, 2, nullptr);
  Image3 = new Fl_Box(10, 332, 90, 112);
  Image3->image(pictures_[2].get());
  Text3 = new TextBox(110, 332, 480, 40,
                      {"To play with a Gamepad / USB Controller go to the in-game",
                       "Options on the Main Menu and configure your controller."});
  Text4 = new TextBox(110, 386, 480, 56,
                      {"You can play with your mouse on the Arcade, Puzzle, and Story",
                       "Left/Right click: Rotate blocks | Center click: Drop (Expert)",
                       "(Press F2 to disable/enable mouse support)"});
  Line2 = new Fl_Box(FL_THIN_DOWN_BOX, 10, 454, 580, 2, nullptr);
  cmdClose = new Fl_Button(490, 462, 100, 30, "&Close");
  // A lambda without captures is needed for a plain function pointer, so the window travels as the
  // callback's user data.
  cmdClose->callback([](Fl_Widget*, void* form) { static_cast<FormKeyboard2*>(form)->cmdCloseClick(); }, this);
  end();

  if (icon_) icon(icon_.get());
  // The toolkit's default would also hide the window on Escape.
  callback([](Fl_Widget* window, void*) {
    if (!closedByEscape()) window->hide();
  });
}

void FormKeyboard2::cmdCloseClick() { hide(); }
