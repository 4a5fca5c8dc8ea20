#include "platform/forms/Startup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <exception>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Diagnostics.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"

namespace startup {

namespace {

bool set(const char* v) { return v && *v; }

bool explicitVideoDriver() { return set(std::getenv("SDL_VIDEODRIVER")); }

// A display named in the environment that could not be opened.
std::string displayNotThere() {
  std::string named;
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* d = std::getenv(v); set(d)) named += std::string(named.empty() ? "" : ", ") + v + "=" + d;
  return std::string(kNoDisplay) + (named.empty() ? "" : "; näyttöä ei voitu avata (" + named + ")");
}

std::string folderRefusal(const std::filesystem::path& folder, const Fault& f) {
  return "Tallennuskansiota " + folder.string() + " ei voi käyttää (" + f.description() +
         "). Anna kansioon kirjoitusoikeus, aseta XDG_DATA_HOME kansioon johon voit kirjoittaa, tai "
         "käynnistä peli valitsimella --portable.";
}

}  // namespace

bool displayAvailable(const char* display, const char* waylandDisplay, const char* videoDriver) {
  return set(display) || set(waylandDisplay) || set(videoDriver);
}

std::optional<int> begin(const Program& p, int argc, char** argv) {
  diagnostics::setProgram(p.name);
  cli::Options o;
  if (auto code = cli::read(p.name, p.purpose, argc, argv, o)) return code;
  // The window mode travels in the environment, so the programs this one
  // starts (a race from the career) open the same way.
  if (o.windowed) ::setenv("PELVANTO2_WINDOWED", *o.windowed ? "1" : "0", 1);
  if (!displayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"))) {
    diagnostics::report(kNoDisplay);
    return 1;
  }
  files::initInstallDir(p.levelsUp);

  // The folder that stands for Data in this run: the one a starting program
  // named, none in portable mode (the installation's own), else the player's.
  const bool named = !o.dataDir.empty();
  const bool portable = !named && (o.portable || datafolder::portableMarker(files::installDir()));
  std::filesystem::path folder = named      ? std::filesystem::absolute(o.dataDir)
                                 : portable ? std::filesystem::path()
                                            : datafolder::forUser(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!portable && folder.empty()) {
    diagnostics::report("kotikansiota ei löydy (HOME ja XDG_DATA_HOME puuttuvat); käynnistä peli valitsimella --portable");
    return 1;
  }
  try {
    // A folder named by the program that started this one is made already.
    if (named && !std::filesystem::is_directory(folder)) throw Fault(fault::PathNotFound, folder.string());
    if (!named && !portable) datafolder::prepare(folder, files::resolveIn(files::installDir(), "Data"));
  } catch (const Fault& f) {
    const std::string text = folderRefusal(folder, f);
    diagnostics::report(text);
    tellInWindow(std::string(p.name), text);
    return 1;
  }
  files::setDataDir(folder);
  diagnostics::setLogFile(files::dataDir() / "pelvanto2.log");
  return std::nullopt;
}

bool openWindow(const std::string& title, const char* scriptVariable) {
  try {
    forms::App::get().init(title, scriptVariable);
  } catch (const std::exception& e) {
    // Without a driver asked for, what fails here is the display.
    diagnostics::report(explicitVideoDriver() ? std::string("ikkunaa ei voitu avata: ") + e.what() : displayNotThere());
    return false;
  }
  // A display named but not there (a wrong DISPLAY, an ssh session without
  // forwarding) leaves SDL on a driver that shows nothing: never run unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!explicitVideoDriver() && (name == "offscreen" || name == "dummy" || name.empty())) {
    diagnostics::report(displayNotThere());
    return false;
  }
  // The game's icon for the window list and the task bar; a window without
  // it still works.
  const std::filesystem::path icon = files::resolve("kuvat\\kuvake\\pelvanto2-64.png");
  if (SDL_Surface* s = IMG_Load(icon.c_str())) {
    SDL_SetWindowIcon(forms::App::get().window(), s);
    SDL_FreeSurface(s);
  }
  try {
    forms::text::font(forms::Font{});
  } catch (const std::exception& e) {
    diagnostics::report(e.what());
    return false;
  }
  return true;
}

void tellInWindow(const std::string& title, const std::string& text) {
  if (!explicitVideoDriver() && !displayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), nullptr))
    return;
  try {
    forms::App::get().init(title);
    forms::MsgBox(text, forms::mb::Critical, title);
  } catch (const std::exception&) {
    // standard error has it
  }
}

}  // namespace startup
