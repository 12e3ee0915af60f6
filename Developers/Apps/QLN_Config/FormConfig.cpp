/*
 * Builds the launcher's main window and connects its controls to the configuration file, the game
 * and the web links. The constructor makes the controls and the two other windows, formLoad fills
 * the controls from the file, and from then on everything runs from callbacks. The controls
 * themselves hold the scale and full-screen choices; showChoices and shownChoices carry them to
 * and from a LauncherChoices. The language word has no control, so it waits in a member between
 * the two.
 */
#include "FormConfig.h"

#include "LauncherPictures.h"
#include "LauncherSettings.h"
#include "ProgramStart.h"

namespace {

const char* const MESSAGE_TITLE = "Quillon - Config";
// The index of an item is what LauncherChoices holds, and the file gets the index plus 1: "3x" is
// item 2 and is written as 3. The reader accepts only 1 to 4, so a new item needs its limit raised
// too.
const char* const SCALE_ITEMS[] = {"1x (320 x 240)", "2x (640 x 480)", "3x (960 x 720)", "4x (1280 x 960)"};

// Runs a FormConfig member from a control's callback.
template <void (FormConfig::*handler)()>
void call(Fl_Widget*, void* form) {
  (static_cast<FormConfig*>(form)->*handler)();
}

}  // namespace

FormConfig::FormConfig(const std::string& folder)
    : Fl_Double_Window(520, 404, "Quillon: Tileduel - Configuration"), folder_(folder) {
  banner_ = loadLauncherPicture(PICTURE_BANNER);
  versionLink_ = loadLauncherPicture(PICTURE_VERSION_LINK);
  icon_ = loadLauncherPicture(PICTURE_ICON);

  Image1 = new Fl_Box(0, 0, 520, 96);
  // The box keeps only the pointer, so banner_ must hold the picture for as long as the box can be
  // drawn.
  Image1->image(banner_.get());
  Line1 = new Fl_Box(FL_THIN_DOWN_BOX, 8, 102, 504, 2, nullptr);

  Frame2 = new Fl_Group(8, 112, 200, 72);
  Frame2->box(FL_ENGRAVED_FRAME);
  Label1 = new AccessLabel(16, 118, 184, 20, "&Scaling (Zoom):");
  comboScale = new Fl_Choice(16, 142, 184, 26);
  for (const char* item : SCALE_ITEMS) comboScale->add(item);
  comboScale->value(0);
  Label1->target(comboScale);
  // A new group collects the controls made after it until its end(); without this call the next
  // ones would land inside the frame.
  Frame2->end();

  Frame1 = new Fl_Group(8, 192, 200, 62);
  Frame1->box(FL_ENGRAVED_FRAME);
  optionWindowed = new Fl_Round_Button(16, 198, 184, 24, "&Windowed");
  optionWindowed->type(FL_RADIO_BUTTON);
  optionFull = new Fl_Round_Button(16, 224, 184, 24, "&Fullscreen");
  optionFull->type(FL_RADIO_BUTTON);
  // Radio buttons exclude one another only within the same parent, which is why both are made
  // inside Frame1.
  optionWindowed->setonly();
  Frame1->end();

  Text1 = new TextBox(216, 112, 296, 142,
                      {"When using Fullscreen: ", "- CRT monitors: Set Scaling to 1x.",
                       "- LCD Monitors: Set Scaling to the nearest ", "  native resolution of your monitor.", "",
                       "Scaling consumes CPU, and runs faster on ", "Fullscreen."});

  cmdKeys = new Fl_Button(8, 264, 200, 32, "Game &Keys");
  cmdKeys->callback(call<&FormConfig::cmdKeysClick>, this);
  // "&&" draws one '&' and sets no access key, so the button reads "Run Q&L!" and R is its key.
  cmdRun = new Fl_Button(216, 264, 296, 32, "&Run Q&&L!");
  cmdRun->labelfont(FL_HELVETICA_BOLD);
  cmdRun->callback(call<&FormConfig::cmdRunClick>, this);

  Line2 = new Fl_Box(FL_THIN_DOWN_BOX, 8, 306, 504, 2, nullptr);
  Label2 = new Fl_Box(8, 314, 504, 20, "Don't forget to visit our forum if you need help!");
  Label2->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  Label3 = new LinkLabel(8, 336, 504, 20, LAUNCHER_FORUM_ADDRESS);
  Label3->callback(call<&FormConfig::label3Click>, this);
  Line3 = new Fl_Box(FL_THIN_DOWN_BOX, 8, 364, 504, 2, nullptr);

  imgVerLink = new AnimatedPicture(450, 380, 11, 11, 0.12);
  imgVerLink->strip(versionLink_.get());
  imgVerLink->callback(call<&FormConfig::imgVerLinkClick>, this);
  Label5 = new LinkLabel(464, 375, 48, 20, "v1.05a");
  Label5->callback(call<&FormConfig::label5Click>, this);
  end();

  // Made after end(), so that they are windows of their own and not part of this one.
  formKeyboard2 = std::make_unique<FormKeyboard2>();
  messageBox = std::make_unique<LauncherMessageBox>();

  if (icon_) {
    icon(icon_.get());
    messageBox->icon(icon_.get());
  }
  // Replaces the toolkit's default, which would hide this window alone and leave the event loop
  // running while the keys window is open.
  callback([](Fl_Widget* window, void*) {
    if (!closedByEscape()) static_cast<FormConfig*>(window)->formUnload();
  });
}

std::string FormConfig::configPath() const { return folder_ + "/qln_config.txt"; }

// The defaults of a fresh LauncherChoices (1x, windowed, "ASK") stand for whatever the file does
// not give. This must run before Fl::run, which returns at once when no window is shown.
void FormConfig::formLoad() {
  formKeyboard2->show();
  LauncherChoices choices;
  readLauncherConfig(configPath(), choices);
  showChoices(choices);
  show();
}

void FormConfig::formUnload() {
  messageBox->hide();
  formKeyboard2->hide();
  hide();
}

void FormConfig::cmdKeysClick() { formKeyboard2->show(); }

void FormConfig::cmdRunClick() {
  // Starting the game with settings other than the ones shown would surprise the player.
  if (!writeLauncherConfig(configPath(), shownChoices())) {
    messageBox->showMessage(*this, MESSAGE_TITLE, "The settings could not be saved in qln_config.txt!");
  } else if (startGame(folder_)) {
    formUnload();
  } else {
    messageBox->showMessage(*this, MESSAGE_TITLE, std::string(GAME_PROGRAM) + " not found!");
  }
}

void FormConfig::imgVerLinkClick() { openAddress(LAUNCHER_VERSION_PAGE); }

void FormConfig::label3Click() { openAddress(LAUNCHER_FORUM_ADDRESS); }

void FormConfig::label5Click() { imgVerLinkClick(); }

// The parser stores only items 0 to 3, so the index fits the list. Turning one radio button on
// with setonly turns the other off.
void FormConfig::showChoices(const LauncherChoices& choices) {
  comboScale->value(choices.scaleItem);
  (choices.fullscreen ? optionFull : optionWindowed)->setonly();
  language = choices.language;
}

// Asking optionFull alone is enough, because exactly one of the two buttons is on once the
// constructor has run.
LauncherChoices FormConfig::shownChoices() const {
  LauncherChoices choices;
  choices.scaleItem = comboScale->value();
  choices.fullscreen = optionFull->value() != 0;
  choices.language = language;
  return choices;
}
