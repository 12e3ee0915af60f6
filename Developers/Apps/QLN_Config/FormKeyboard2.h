// The keys window: the default keys of both players, gamepad and mouse play. Closing it
// leaves the launcher running.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <memory>

#include "LauncherWidgets.h"

class FormKeyboard2 : public Fl_Double_Window {
 public:
  FormKeyboard2();
  void cmdCloseClick();

  TextBox* Text1;  // player 1
  TextBox* Text2;  // player 2
  TextBox* Text3;  // gamepads
  TextBox* Text4;  // mouse
  Fl_Box* Image1;
  Fl_Box* Image2;
  Fl_Box* Image3;
  Fl_Box* Line1;
  Fl_Box* Line2;
  Fl_Button* cmdClose;

 private:
  std::unique_ptr<Fl_RGB_Image> pictures_[3];
  std::unique_ptr<Fl_RGB_Image> icon_;
};
