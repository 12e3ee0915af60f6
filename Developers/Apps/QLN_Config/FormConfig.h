// The launcher's main window: the scale and full-screen choices, the keys window, the
// Run button that writes "qln_config.txt" and starts the game, and the two forum links.
// Closing it, or starting the game, ends the launcher.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>

#include <memory>
#include <string>

#include "FormKeyboard2.h"
#include "LauncherConfig.h"
#include "LauncherMessageBox.h"
#include "LauncherWidgets.h"

class FormConfig : public Fl_Double_Window {
 public:
  // folder: where the configuration file and the game are.
  explicit FormConfig(const std::string& folder);

  // Shows the keys window, reads the configuration, then shows this window.
  void formLoad();
  // Hides every window of the launcher, which ends its event loop.
  void formUnload();
  void cmdKeysClick();
  void cmdRunClick();
  void imgVerLinkClick();
  void label3Click();
  void label5Click();

  Fl_Box* Image1;
  Fl_Box* Line1;
  Fl_Group* Frame2;  // the scale list
  AccessLabel* Label1;
  Fl_Choice* comboScale;
  Fl_Group* Frame1;  // the option buttons
  Fl_Round_Button* optionWindowed;
  Fl_Round_Button* optionFull;
  TextBox* Text1;
  Fl_Button* cmdKeys;
  Fl_Button* cmdRun;
  Fl_Box* Line2;
  Fl_Box* Label2;
  LinkLabel* Label3;
  Fl_Box* Line3;
  AnimatedPicture* imgVerLink;
  LinkLabel* Label5;

  // The language word of the file, written back unchanged.
  std::string language = "ASK";

  std::unique_ptr<FormKeyboard2> formKeyboard2;
  std::unique_ptr<LauncherMessageBox> messageBox;

 private:
  std::string configPath() const;
  void showChoices(const LauncherChoices& choices);
  LauncherChoices shownChoices() const;

  std::string folder_;
  std::unique_ptr<Fl_RGB_Image> banner_;
  std::unique_ptr<Fl_RGB_Image> versionLink_;
  std::unique_ptr<Fl_RGB_Image> icon_;
};
