// Fuzzes the reading of the command line before the game starts: what a start does, which
// options are refused, and whether speech is wanted.
#include "app/CommandLineOptions.h"
#include "fuzz/FuzzSupport.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

template <size_t Count>
using Names = std::array<QStringView, Count>;

// Lexorino's options by their names, with Qt's own --help-all.
constexpr Names<6> KnownNames = {u"h", u"help", u"help-all", u"v", u"version", u"no-speech"};
constexpr Names<2> VersionNames = {u"v", u"version"};
constexpr Names<2> HelpNames = {u"h", u"help"};
constexpr Names<1> SpeechNames = {u"no-speech"};

// An option's name, within its argument, and whether a value was given to it; one or two dashes
// alike, as Qt's own options are written.
struct Option
{
    QStringView name;
    bool valued = false;
};

// The options before "--", after which every argument is a word.
std::vector<Option> optionsOf(const QStringList& arguments)
{
    std::vector<Option> options;
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"; ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(u'-') || argument == u"-")
            continue;
        const QStringView name = QStringView(argument).sliced(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        options.push_back({equals < 0 ? name : name.first(equals), equals >= 0});
    }
    return options;
}

template <size_t Count>
bool among(QStringView name, const Names<Count>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <size_t Count>
bool names(const std::vector<Option>& options, const Names<Count>& wanted)
{
    return std::any_of(options.begin(), options.end(),
                       [&wanted](const Option& option) { return among(option.name, wanted); });
}

// Qt takes "-platform name" from anywhere on the line, even among the words after "--".
bool choosesPlatform(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"-platform" || arguments[i] == u"--platform")
            return true;
    }
    return false;
}

EarlyAnswer expectedAnswer(const QStringList& arguments, const std::vector<Option>& options,
                           const DisplayEnvironment& environment)
{
    if (names(options, VersionNames))
        return EarlyAnswer::Version;
    if (names(options, HelpNames))
        return EarlyAnswer::Help;
    const bool display = !environment.display.isEmpty() || !environment.waylandDisplay.isEmpty() ||
                         !environment.platform.isEmpty() || choosesPlatform(arguments);
    return display ? EarlyAnswer::Start : EarlyAnswer::NoDisplay;
}

// Refused exactly when an option is unknown or given a value, as none takes one; the complaint
// ends with the hint to --help under the program's own name.
void checkRefusal(const QStringList& arguments, const std::vector<Option>& options)
{
    const std::optional<QString> error = unknownOptionsError(arguments);
    const bool wrong = std::any_of(options.begin(), options.end(), [](const Option& option) {
        return option.valued || !among(option.name, KnownNames);
    });
    FUZZ_REQUIRE(error.has_value() == wrong);
    if (error)
        FUZZ_REQUIRE(error->endsWith(u"\nTry \"%1 --help\" for the options Lexorino takes.\n"_s.arg(arguments[0])));
}

} // namespace

// The first byte sets DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM by its bits 0 to 2, and by the
// rest, taken modulo 3, asks what a start does (0), whether an option is refused (1) or whether
// speech is wanted (2). The rest is the arguments between NULs, the program's name first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const DisplayEnvironment environment{(data[0] & 1) != 0 ? ":0" : "", (data[0] & 2) != 0 ? "wayland-0" : "",
                                         (data[0] & 4) != 0 ? "offscreen" : ""};
    // The arguments stay in one buffer, each ended by its NUL, the last by the string's own.
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<const char*> argv{line.c_str()};
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\0')
            argv.push_back(line.c_str() + i + 1);
    }
    const QStringList arguments = commandLineArguments(int(argv.size()), argv.data());

    const std::vector<Option> options = optionsOf(arguments);
    switch ((data[0] >> 3) % 3) {
    case 0:
        FUZZ_REQUIRE(decideBeforeStart(arguments, environment) == expectedAnswer(arguments, options, environment));
        break;
    case 1:
        checkRefusal(arguments, options);
        break;
    default:
        FUZZ_REQUIRE(speechWanted(arguments) == !names(options, SpeechNames));
    }
    return 0;
}
