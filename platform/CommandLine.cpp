/*
 * Reads the options shared by every program: `parse` scans the arguments left to right into
 * `Options` and stops at the first one it cannot read. `read` passes the arguments without the
 * program name, prints any refusal and exits with 2, then prints help or version and exits with 0,
 * and otherwise returns nullopt so the program carries on.
 */
#include "platform/CommandLine.h"

#include <cstdio>

#ifndef PELVANTO2_VERSION
// Without a version defined at build time, the version line reads "0".
#define PELVANTO2_VERSION "0"
#endif

namespace cli {

Options parse(const std::vector<std::string_view>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--portable") o.portable = true;
    else if (a == "--windowed") o.windowed = true;
    else if (a == "--fullscreen") o.windowed = false;
    else if (a == "--data" && i + 1 < args.size() && !args[i + 1].empty()) o.dataDir = std::string(args[++i]);
    else if (a.starts_with("--data=") && a.size() > 7) o.dataDir = std::string(a.substr(7));
    else if (a == "--data" || a == "--data=") o.error = "--data tarvitsee kansion";
    else o.error = "tuntematon valitsin: " + std::string(a);
    // Only the first problem is reported.
    if (!o.error.empty()) break;
  }
  return o;
}

std::string usage(std::string_view program, std::string_view purpose) {
  const std::string p(program);
  return "Käyttö: " + p + " [valitsimet]\n" + std::string(purpose) +
         "\n\n"
         "  --windowed     ikkunassa\n"
         "  --fullscreen   koko näytöllä\n"
         "  --portable     pelaajan tiedot asennuskansion Data-kansiossa\n"
         "                 (sama kuin tiedosto \"portable\" asennuskansiossa)\n"
         "  --data KANSIO  pelaajan tietojen kansio\n"
         "  --version      näytä versio\n"
         "  --help         näytä tämä ohje\n"
         "\n"
         "Pelaajan tiedot (asetukset, tallennukset, kisatiedostot, pelvanto2.log) ovat\n"
         "kansiossa $XDG_DATA_HOME/pelvanto2 (oletus ~/.local/share/pelvanto2).\n";
}

std::string versionLine(std::string_view program) {
  return std::string(program) + " (Pelvanto2) " PELVANTO2_VERSION "\n";
}

std::optional<int> read(std::string_view program, std::string_view purpose, int argc, char** argv,
                        Options& out) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  out = parse(args);
  if (!out.error.empty()) {
    // The name is printed with `%.*s` because a `string_view` need not end in a null character.
    std::fprintf(stderr, "%.*s: %s (katso --help)\n", int(program.size()), program.data(), out.error.c_str());
    return 2;
  }
  // Refusal comes before help and help before version, so "--help --bad" exits with 2 and
  // "--version --help" prints the help.
  if (out.help) {
    std::fputs(usage(program, purpose).c_str(), stdout);
    return 0;
  }
  if (out.version) {
    std::fputs(versionLine(program).c_str(), stdout);
    return 0;
  }
  return std::nullopt;
}

}  // namespace cli
