/*
 * Turns the command line into an Options object with the CLI11 library. parseOptions first
 * declares the commands and the sections of options, each with a callback that holds a reference
 * to its target. The targets are filled while app.parse runs, so they must exist and stay in place
 * until then. Checks that depend on several values, or on the chosen command, follow after
 * parsing. Wrong input is reported as a HostError.
 */
#include "host/cli/Options.h"

#include <chrono>
#include <limits>
#include <utility>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "host/api/IEinstellungen.h"
#include "host/services/HostError.h"
#include "host/services/Utf8.h"
#include "util/Conversion.h"
#include "util/TamoDate.h"

namespace tamo::host {
namespace {

namespace setting = iface::setting;

constexpr const char* kFooter = R"(Options may stand before or after the command. Log lines go to standard error.
Exit status: 0 for success or only hints, 1 when the filing has errors, 2 for anything else.

Examples:
  tamo check examples/voranmeldung.xml
  tamo check --max-fehler 100 - <examples/fehlerhaft.xml >ergebnis.xml
  tamo print examples/voranmeldung.xml --pdf maerz.pdf --vorschau
  tamo schema usta_201701.xsd)";

// Converts an argument to the encoding that the plugin's texts use. A euro sign passes, a Greek
// omega is refused, and the message names the option concerned.
std::string asText(const std::string& name, const std::string& utf8) {
  std::optional<std::string> text = fromUtf8(utf8);
  if (!text) throw HostError(name + ": the text cannot be written in ISO-8859-15");
  return *std::move(text);
}

/// The plugin would print any digits as a date.
bool isTimestamp(const std::string& text) {
  // Parsing relies on fixed positions, so the length and the digits are checked first.
  if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  util::TamoDate time;
  util::parseTimestamp(text, time);
  // ok() knows the length of each month and leap years: 20160229093000 passes, 20170229093000 does
  // not. It says nothing about the time of day, which is therefore tested separately; a 60th
  // second is refused.
  const auto day = std::chrono::year(time.getJahr()) / time.getMonat() / time.getTag();
  return day.ok() && time.getStunde() < 24 && time.getMinute() < 60 && time.getSekunde() < 60;
}

/// Declares the options of one section of the help.
class Section {
 public:
  // Keeps a reference and a pointer, so a Section is cheap to copy, but the title must outlive it,
  // as a literal does.
  Section(CLI::App& app, const char* title) : app_(app), title_(title) {}

  // `value` is what the target receives when the flag is given, so an "--ohne" flag passes false.
  // Without the flag the target keeps its default.
  void flag(const char* name, bool& target, bool value, const char* help) {
    app_.add_flag_callback(
            name, [&target, value] { target = value; }, help)
        ->group(title_);
  }

  // Stores the bytes as typed, without conversion, because they must match the name in the file
  // system. The target may be a string or an optional, which stays empty when the option is
  // missing.
  template <class Target>
  void path(const char* name, const char* kind, Target& target, const char* help, const char* example) {
    add(name, kind, help, example, [&target](const std::string& value) { target = value; });
  }

  template <class Target>
  void text(const char* name, Target& target, const char* help, const char* example) {
    add(name, "TEXT", help, example, [name, &target](const std::string& value) { target = asText(name, value); });
  }

  /// From 0 to `highest`, in decimal.
  void number(const char* name, int highest, const std::function<void(int)>& store, const char* help,
              const char* example) {
    // `store` is captured by copy, since the caller's function object is gone by the time the
    // parser runs this.
    add(name, "N", help, example, [name, highest, store](const std::string& value) {
      // Unreadable text becomes -1 and fails the same range test as a negative number. With a
      // highest value of 4, "5" is refused with "expected a number from 0 to 4".
      const int number = util::fromStringOrDefault(value, -1);
      if (number < 0 || number > highest) {
        throw HostError(name + (": expected a number from 0 to " + util::toString(highest)));
      }
      store(number);
    });
  }

 private:
  // Shared end of the path, text and number options: it adds the example to the help and files the
  // option under the section's title.
  void add(const char* name, const char* kind, const std::string& help, const char* example,
           const std::function<void(const std::string&)>& store) {
    app_.add_option_function(name, store, help + "\nExample: " + name + ' ' + example)->type_name(kind)->group(title_);
  }

  CLI::App& app_;
  const char* title_;
};

void addHostOptions(Section section, Options& options) {
  section.number(
      "--log-level", iface::Error, [&options](int level) { options.logLevel = level; },
      "Lowest level to log: 0 trace, 1 debug, 2 info, 3 warnings, 4 errors (default)", "2");
  section.path("--definitionen", "FILE", options.definitionenFile,
               "Tax-number definitions in place of the built-in sample data", "host/services/definitionen.ini");
}

void addSettings(Section section, HostContext::Settings& settings) {
  constexpr int kAny = std::numeric_limits<int>::max();
  // Makes the callback for one numeric setting. The number is turned back into text because the
  // settings hold strings.
  const auto into = [&settings](const char* key) {
    return [&settings, key](int value) { settings[key] = util::toString(value); };
  };
  // The defaults must be in place before the path options below take references to two of these
  // entries; assigning the whole container later could leave those references dangling. The limits
  // for errors and hints get no entry here, so their keys are missing unless the options are
  // given.
  settings = {{setting::kFormatVersion, "11"}, {setting::kDataDir, "."}, {setting::kDruckvorlage, ""}};
  section.number("--max-fehler", kAny, into(setting::kMaxFehler), "List at most N errors (default 20)", "100");
  section.number("--max-hinweise", kAny, into(setting::kMaxHinweise), "List at most N hints (default 20)", "0");
  section.number("--format-version", kAny, into(setting::kFormatVersion),
                 "Format version of the envelope; only 11 (default) has a root schema", "8");
  section.path("--data-dir", "DIR", settings[setting::kDataDir],
               "Directory for a relative PDF name (default: the current one)", "ausdrucke");
  section.path("--druckvorlage", "FILE", settings[setting::kDruckvorlage],
               "Print template in place of the built-in one", "vorlage.xml");
}

void addCheckOptions(Section section, Options& options) {
  Auftrag& auftrag = options.auftrag;
  section.flag("--ohne-fehler", auftrag.mitFehlern, false,
               "Look only for hints, so that a filing with errors passes too");
  section.flag("--ohne-hinweise", auftrag.mitHinweisen, false, "Look only for errors");
  section.flag("--erfolgsangaben1", auftrag.mitErfolgsangaben1, true,
               "Let Erfolg carry Telenummer and Ordnungsbegriff, if there are any");
  section.flag("--erfolgsangaben2", auftrag.mitErfolgsangaben2, true, "Has the same effect as --erfolgsangaben1");
  section.flag("--erste-seite", auftrag.ersteSeiteDruck, true,
               "Print only the first page, and check only its fields, of which this form has none");
  section.flag("--ignoriere-test-id", auftrag.ignoriereTestIDNummer, true,
               "Accept identification numbers that are reserved for tests");
  section.flag("--mit-druck", auftrag.mitDruck, true, "Also make sure that the PDF files could be written");
  // Kept outside the Auftrag, because the transfer header is read later; loadVorgang applies this
  // value after it.
  section.text("--hersteller", options.hersteller, "Maker's id in place of the header's HerstellerID", "12345");
  section.path("--ergebnis", "FILE", options.ergebnisFile,
               "Result document of earlier processing, whose findings come first", "ergebnis.xml");
}

void addPrintOptions(Section section, Options& options) {
  Auftrag& auftrag = options.auftrag;
  section.path("--pdf", "FILE", auftrag.pdfDateiname,
               "Name of the PDF (default ustva.pdf); with several blocks, %t is the ticket", "ustva_%t.pdf");
  section.flag("--vorschau", auftrag.vorschau, true, "Mark the printout as a preview");
  section.flag("--signiert", auftrag.signiert, true, "Print the filing as one that was sent with a signature");
  section.text("--testmerker", options.testmerker, "Test marker in place of the header's Testmerker", "1");
  section.text("--hashcode", auftrag.hashcode, "Hash code of the transmission", "0A1B2C3D");
  section.text("--versandart", auftrag.versandart, "How the filing was sent; only logged", "online");
  // Stored unchecked here; parseOptions tests the format once parsing is done.
  section.text("--zeitpunkt", auftrag.uebermittlungszeitpunkt, "When the filing was sent, as YYYYMMDDhhmmss",
               "20170407093000");
  section.text("--dateinamensteil", auftrag.dateinamensteil, "Middle part of the file name that the printout suggests",
               "_Maerz_");
  section.text("--fusstext", auftrag.fusstext, "Footer of each page", "'Kopie des Mandanten'");
}

void addCommands(CLI::App& app, Options& options) {
  // Returns the new subcommand so that the caller can attach its argument. fallthrough hands
  // options that the subcommand does not know to the main app, which is why "tamo check
  // --max-fehler 100 -" works although the option is declared there.
  const auto add = [&](Command command, const char* name, const char* help) {
    return app.add_subcommand(name, help)->fallthrough()->callback([&options, command] { options.command = command; });
  };
  add(Command::Check, "check", "FILE: check an envelope (- is standard input) and write the result document")
      ->add_option("FILE", options.argument)
      ->required();
  add(Command::Print, "print", "FILE: check it likewise and, unless it has errors, write a PDF for each block")
      ->add_option("FILE", options.argument)
      ->required();
  add(Command::Info, "info", "Show the plugin's versions, registrations and processing information");
  add(Command::Schema, "schema", "NAME: write usta_201701.xsd or quelto11_UStA_201701_extern.xsd")
      ->add_option("NAME", options.argument)
      ->required();
  // The field is optional, and without it the argument stays empty. Being text and not a file
  // name, it is converted.
  add(Command::Lists, "lists", "[FELD]: write the select lists of one field or of all")
      ->add_option_function<std::string>("FELD",
                                         [&options](const auto& feld) { options.argument = asText("FELD", feld); });
  // No command is accepted at this point, so that parseOptions can report it with its own message.
  app.require_subcommand(0, 1);
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
  // Declared before the app, whose callbacks refer to it.
  Options options;
  CLI::App app("Runs the services of the UStVA 2017 plugin.", "tamo");
  app.get_formatter()->column_width(34);
  app.get_formatter()->label("SUBCOMMAND", "COMMAND");
  addCommands(app, options);
  addHostOptions({app, "Options"}, options);
  addSettings({app, "Settings"}, options.settings);
  addCheckOptions({app, "Checking"}, options);
  addPrintOptions({app, "Printing"}, options);
  try {
    // CallForHelp derives from ParseError, so its handler has to come first.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Forgets the chosen subcommand; otherwise help() would delegate to it, and "tamo check
    // --help" would show that command's help alone.
    app.clear();  // one help for all commands
    options.command = Command::Help;
    options.argument = app.footer(kFooter)->help();
    return options;
  } catch (const CLI::ParseError& failure) {
    throw HostError(std::string(failure.what()) + "; see tamo --help");
  }
  // A request for help has already returned, so Help here means that no command was named.
  if (options.command == Command::Help) throw HostError("a command is required; see tamo --help");
  // An empty time counts as not given.
  if (const std::string& time = options.auftrag.uebermittlungszeitpunkt; !time.empty() && !isTimestamp(time)) {
    throw HostError("--zeitpunkt: expected a time as YYYYMMDDhhmmss");
  }
  // Has to wait for the parser, because the command is unknown before; printing thus includes the
  // check that the PDF files can be written.
  if (options.command == Command::Print) options.auftrag.mitDruck = true;
  return options;
}

}  // namespace tamo::host
