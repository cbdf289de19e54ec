// qrk-cups-config: makes the scheduler keep the driver's secret job options
// from other users, by adding their names to JobPrivateValues in every
// policy of cupsd.conf (or, with --remove, taking them out again). It
// writes a backup before it changes the file and restarts nothing.
#include <cstring>
#include <iostream>
#include <string>

#include "ConfigurationFile.h"
#include "JobPrivateValuesEdit.h"
#include "SecretOptionNames.h"

namespace {

// QRK_CUPSD_CONF and QRK_BACKUP_SUFFIX are joined to the text by string-literal concatenation, so
// both must be defined as string literals when the program is built.
constexpr char kUsage[] =
    "usage: qrk-cups-config [--remove] [--list] [CUPSD-CONF]\n"
    "  adds the driver's secret option names to JobPrivateValues in every <Policy>\n"
    "  of CUPSD-CONF (default " QRK_CUPSD_CONF
    "); --remove takes them out again;\n"
    "  --list prints the names. The file before a change is kept as CUPSD-CONF" QRK_BACKUP_SUFFIX ".\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace qrk::cupsconfig;
  bool remove = false;
  std::string file = QRK_CUPSD_CONF;
  // The post-increment lets only the first path argument be taken. A second path falls through to
  // the usage error with exit status 2.
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--remove") {
      remove = true;
    } else if (argument == "--list") {
      // --list answers at once: later arguments are ignored and the configuration is never read.
      for (const std::string& name : SecretOptionNames()) std::cout << name << "\n";
      return 0;
    } else if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (!argument.empty() && argument[0] != '-' && files++ == 0) {
      file = argument;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }

  std::string error;
  const auto conf = ReadConfiguration(file, &error);
  if (!conf) {
    std::cerr << "qrk-cups-config: " << error << "\n";
    return 1;
  }
  // The same names are used for adding and removing, so --remove undoes exactly what an add put
  // in.
  const auto edit = remove ? RemoveJobPrivateValues(*conf, SecretOptionNames(), &error)
                           : AddJobPrivateValues(*conf, SecretOptionNames(), &error);
  if (!edit) {
    std::cerr << "qrk-cups-config: " << file << ": " << error << "\n";
    return 1;
  }
  // When the edit leaves the text unchanged, no backup is written and the file is not touched;
  // this still counts as success.
  if (edit->text == *conf) {
    std::cout << "qrk-cups-config: " << file << ": every policy (" << edit->policies << ") "
              << (remove ? "already shows" : "already hides") << " the driver's secret options; nothing changed\n";
    return 0;
  }
  const std::string backup = file + QRK_BACKUP_SUFFIX;
  // The backup holds the text as it was read, and it is written before the configuration is
  // replaced.
  if (!ReplaceConfiguration(file, *conf, edit->text, backup, &error)) {
    std::cerr << "qrk-cups-config: " << error << "\n";
    return 1;
  }
  // The first number counts sections, not lines; the reload hint is printed because the program
  // restarts nothing itself.
  std::cout << "qrk-cups-config: " << file << ": " << edit->changed << " of " << edit->policies << " policies "
            << (remove ? "no longer hide" : "now hide") << " the driver's secret options (the file before: " << backup
            << ").\n"
            << "Reload or restart cupsd for this to take effect (for example: systemctl restart cups).\n";
  return 0;
}
