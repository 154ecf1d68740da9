/*
 * Splits argv into positional arguments and options, checked against one fixed table of fourteen
 * options. With VELMAR_QT_ARGS defined, QCommandLineParser does the parsing; otherwise a small
 * loop follows the same rules. Either way the result is a ParsedCommandLine whose options are
 * keyed by long name, with "" for a flag. A non-empty error ends the parse at the first problem. A
 * flag may repeat, but an option that takes a value may be given only once.
 */
#include "cli/Args.h"

#include <array>
#include <string_view>

#if defined(VELMAR_QT_ARGS)
#include <QCommandLineParser>
#include <QStringList>
#endif

namespace velmar::cli {

namespace {

struct OptionRule {
    const char* name;
    // Only help has a short form; every other entry has 0 here.
    char shortName;  // 0: none
    bool takesValue;
};

// The array size must match the number of entries listed; both parsers and the Qt option setup
// loop over this table.
constexpr std::array<OptionRule, 14> kOptions{{
    {"help", 'h', false},
    {"version", 0, false},
    {"comments", 0, false},
    {"same-name", 0, false},
    {"similar-name", 0, false},
    {"same-comment", 0, false},
    {"similar-comment", 0, false},
    {"same-sound", 0, false},
    {"threshold", 0, true},
    {"no-bom", 0, false},
    {"volume", 0, true},
    {"transpose", 0, true},
    {"hold", 0, true},
    {"sound", 0, true},
}};

#if defined(VELMAR_QT_ARGS)

// Every byte travels as one Latin-1 character, so arguments come back byte for byte whatever
// their encoding; option names are ASCII either way.
ParsedCommandLine Parse(int argc, char** argv) {
    ParsedCommandLine parsed;
    QCommandLineParser parser;
    for (const OptionRule& rule : kOptions) {
        QStringList names;
        if (rule.shortName != 0) names << QString(QChar::fromLatin1(rule.shortName));
        names << QString::fromLatin1(rule.name);
        parser.addOption(rule.takesValue
                             ? QCommandLineOption(names, QString(), QStringLiteral("value"))
                             : QCommandLineOption(names));
    }
    QStringList args;
    // QCommandLineParser treats the first entry as the program name, so argv[0] is passed along
    // too. fromLatin1 keeps every byte as one character, and toLatin1 later returns the same
    // bytes.
    for (int i = 0; i < argc; ++i) args << QString::fromLatin1(argv[i]);
    if (!parser.parse(args)) {
        parsed.error = parser.errorText().toLatin1().toStdString();
        return parsed;
    }
    for (const QString& arg : parser.positionalArguments())
        parsed.line.args.push_back(arg.toLatin1().toStdString());
    for (const OptionRule& rule : kOptions) {
        const QString name = QString::fromLatin1(rule.name);
        if (!parser.isSet(name)) continue;
        // QCommandLineParser would accept the value twice; this check matches the hand-written
        // parser's rule.
        if (rule.takesValue && parser.values(name).size() > 1) {
            parsed.error = std::string("Option '--") + rule.name + "' given more than once.";
            return parsed;
        }
        parsed.line.options[rule.name] =
            rule.takesValue ? parser.value(name).toLatin1().toStdString() : "";
    }
    return parsed;
}

#else

// A linear search by long name; returns nullptr for a name not in the table.
[[nodiscard]] const OptionRule* FindOption(std::string_view name) {
    for (const OptionRule& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

ParsedCommandLine Parse(int argc, char** argv) {
    ParsedCommandLine parsed;
    // A second value for a value option sets the error, which stops the loop at its next check;
    // the value is stored all the same. Flags may repeat freely.
    auto set = [&](const OptionRule& rule, std::string value) {
        if (rule.takesValue && parsed.line.Has(rule.name))
            parsed.error = std::string("Option '--") + rule.name + "' given more than once.";
        parsed.line.options[rule.name] = std::move(value);
    };
    bool optionsEnded = false;
    // Starts at 1 to skip the program name, and stops at the first error.
    for (int i = 1; i < argc && parsed.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" and anything not starting with '-' is positional, as is everything after
        // "--". A negative number such as "-5" counts as short options here, so as a positional it
        // must follow "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.line.args.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg.substr(0, 2) == "--") {
            // The split is at the first '=', so "--sound=A=B" gives the value "A=B".
            const std::size_t equals = arg.find('=');
            const std::string_view name =
                arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
            const OptionRule* rule = FindOption(name);
            if (rule == nullptr) {
                parsed.error = "Unknown option '" + std::string(name) + "'.";
            } else if (!rule->takesValue) {
                if (equals != std::string_view::npos)
                    parsed.error = "Unexpected value after '--" + std::string(name) + "'.";
                else
                    set(*rule, "");
            } else if (equals != std::string_view::npos) {
                set(*rule, std::string(arg.substr(equals + 1)));
            } else if (i + 1 < argc) {
                set(*rule, argv[++i]);
            } else {
                parsed.error = "Missing value after '--" + std::string(name) + "'.";
            }
        } else {
            // Short options may be written together ("-h"); only -h exists.
            for (char c : arg.substr(1)) {
                if (c != 'h') {
                    parsed.error = std::string("Unknown option '") + c + "'.";
                    break;
                }
                set(*FindOption("help"), "");
            }
        }
    }
    return parsed;
}

#endif

}  // namespace

// Returns "" for a flag that was given, and nullopt only when the option is absent.
std::optional<std::string> CommandLine::Value(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    return Parse(argc, argv);
}

}  // namespace velmar::cli
