/*
 * Turns the program's arguments into a CommandLine and, where a document was asked for, writes it.
 * RunsWithoutWindow works on the raw argv, so main can choose the kind of application object
 * before one exists. ParseCommandLine then runs with that object: it settles the language first,
 * parses everything a second time with translated texts, and lets takeFiles sort the file names.
 * WriteDocumentOf comes last and relies on a line whose error is empty. Problems travel as texts,
 * an empty one meaning success, and are printed to stderr here, so callers need only the status.
 */
#include "commandline.h"

#include "designfile.h"
#include "designreport.h"
#include "language.h"
#include "windingcard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

void printError(const QString& message)
{
    // The byte array behind qPrintable lives until the end of this full expression, so the pointer
    // must not be kept in a variable for later use.
    std::fputs(qPrintable(message + u'\n'), stderr);
}

const QString LanguageOption = QStringLiteral("lang");

// The language asked for with --lang, read before the rest, so that the
// help and the messages come in it. Every other argument is left for later.
std::optional<QString> askedLanguage(const QStringList& arguments)
{
    // This parser knows only --lang, so any other option makes parse() return false; the result is
    // ignored on purpose, since Qt still records the options it does know. ParseCommandLine
    // reports real mistakes later with the full parser.
    QCommandLineParser parser;
    const QCommandLineOption language(LanguageOption, QString(), QStringLiteral("code"));
    parser.addOption(language);
    parser.parse(arguments);
    return parser.isSet(language) ? std::optional(parser.value(language)) : std::nullopt;
}

// The design file and, for the report or the card, the PDF; why they do
// not fit, if so.
QString takeFiles(const QStringList& arguments, bool report, bool card, CommandLine& line)
{
    // --report and --card take no value of their own: the file names are positional, so one pair
    // of names could not serve both documents.
    if (report && card)
        return QCoreApplication::translate(
            "CommandLine", "За один запуск — либо --report, либо --card, а не оба.");
    if (report) {
        if (arguments.size() != 2)
            return QCoreApplication::translate(
                "CommandLine",
                "Для отчета нужны файл расчета и файл PDF: vitkoved --report ФАЙЛ ОТЧЕТ.pdf");
        line.file = arguments[0];
        line.report = arguments[1];
        return {};
    }
    if (card) {
        if (arguments.size() != 2)
            return QCoreApplication::translate("CommandLine",
                                               "Для карты намотки нужны файл расчета и файл "
                                               "PDF: vitkoved --card ФАЙЛ КАРТА.pdf");
        line.file = arguments[0];
        line.card = arguments[1];
        return {};
    }
    if (arguments.size() > 1)
        return QCoreApplication::translate("CommandLine",
                                           "Можно открыть только один файл расчета.");
    // value(0) gives an empty string for an empty list, so a start without arguments is no error
    // and leaves no file to open.
    line.file = arguments.value(0);
    return {};
}

// The program's options and arguments, and the three it reads itself.
struct Options
{
    // These carry only the names, as a QCommandLineOption cannot be built without one. describe()
    // replaces them with the full options once the language is known.
    QCommandLineOption report{QStringLiteral("report")};
    QCommandLineOption card{QStringLiteral("card")};
    QCommandLineOption language{LanguageOption};
};

// Both parsing passes use this one description, so they accept the same options. The texts are
// translated at the moment of the call, so the language must be set before it.
void describe(QCommandLineParser& parser, Options& options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Витковед: расчет силового трансформатора на Ш-образном, П-образном или тороидальном "
        "сердечнике."));
    parser.addHelpOption();
    parser.addVersionOption();
    options.report = QCommandLineOption(
        QStringLiteral("report"),
        QCoreApplication::translate(
            "CommandLine",
            "Записать отчет о расчете ФАЙЛ в документ ОТЧЕТ.pdf и выйти, не показывая окон."));
    parser.addOption(options.report);
    options.card = QCommandLineOption(
        QStringLiteral("card"),
        QCoreApplication::translate(
            "CommandLine",
            "Записать карту намотки расчета ФАЙЛ в документ PDF и выйти, не показывая окон."));
    parser.addOption(options.card);
    // The value name in the last argument is what makes --lang expect a value.
    options.language = QCommandLineOption(
        LanguageOption,
        QCoreApplication::translate("CommandLine", "Язык интерфейса на этот запуск: ru или en."),
        QCoreApplication::translate("CommandLine", "ЯЗЫК"));
    parser.addOption(options.language);
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "ФАЙЛ"),
        QCoreApplication::translate("CommandLine", "Файл расчета (.vitkoved), который открыть."),
        QCoreApplication::translate("CommandLine", "[ФАЙЛ]"));
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "ОТЧЕТ.pdf"),
        QCoreApplication::translate("CommandLine",
                                    "С --report: куда записать отчет; с --card — карту намотки."),
        QCoreApplication::translate("CommandLine", "[ОТЧЕТ.pdf]"));
}

// What a command line the parser cannot read is told: an option it does
// not know by its name as typed, anything else as Qt words it.
QString unreadable(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    // The parse can also fail with no unknown option, for example when --lang stands last without
    // its value.
    if (unknown.isEmpty())
        return parser.errorText();
    const QString name = unknown.first();
    QString typed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    // Qt reads -xyz as single letters and reports x first; "-x" then matches the argument and the
    // user sees -xyz again. For --foo=3 the part from the equals sign on is cut, leaving --foo.
    for (const QString& argument : arguments)
        if (argument.startsWith(typed))
            typed = argument.section(u'=', 0, 0);
    return QCoreApplication::translate("CommandLine", "неизвестный параметр %1").arg(typed);
}

QStringList argumentsOf(int argc, char* argv[])
{
    // The program name in argv[0] is kept, because QCommandLineParser::parse takes the first
    // element for it and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

bool RunsWithoutWindow(int argc, char* argv[])
{
    // A command line that does not read is answered without a window.
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    if (!parser.parse(argumentsOf(argc, argv)))
        return true;
    // Starts at 1 to pass over the program name. The arguments are compared whole, as typed.
    for (int i = 1; i < argc; ++i) {
        for (const char* option :
             {"--report", "--card", "-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
        // After a bare "--" everything is a file name, so in "-- --report" the last word names a
        // file and a window is wanted.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
    }
    return false;
}

CommandLine ParseCommandLine(const QCoreApplication& app)
{
    const std::optional<QString> asked = askedLanguage(app.arguments());
    // Empty only when --lang was given with a code that LanguageOfCode does not know; without
    // --lang the saved language fills it.
    const std::optional<Language> language = asked ? LanguageOfCode(*asked) : SavedLanguage();
    // Has to come before describe() and any message. With an unknown code the saved language is
    // used, so that the complaint about the code can itself be read.
    UseLanguage(language.value_or(SavedLanguage()));

    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    CommandLine line;
    // parse() is tried before process(), which on an error would print Qt's own message and end
    // the program, leaving no chance to word it or to set the status.
    if (!parser.parse(app.arguments())) {
        line.error = unreadable(parser, app.arguments());
        // Only an unreadable line gets this status; a wrong language or a wrong number of files
        // keeps the default of 1.
        line.status = UsageStatus;
        printError(line.error);
        return line;
    }
    // The help and the version, which end the program here.
    parser.process(app);

    // An empty language implies that asked holds a value, which makes dereferencing it below
    // valid. The files are not looked at in this case.
    if (!language)
        line.error = QCoreApplication::translate("CommandLine",
                                                 "Язык может быть только ru или en, а не «%1».")
                         .arg(*asked);
    else
        line.error = takeFiles(parser.positionalArguments(), parser.isSet(options.report),
                               parser.isSet(options.card), line);
    if (!line.error.isEmpty())
        printError(line.error);
    return line;
}

int WriteDocumentOf(const CommandLine& line)
{
    const DesignRead read = LoadDesignFile(line.file);
    // Without a design there is nothing to write, and the reader's own explanation is passed on.
    if (!read.design) {
        printError(read.problem);
        return 1;
    }
    const ReportSource source{*read.design, QFileInfo(line.file).fileName(), QDate::currentDate()};
    // takeFiles fills at most one of report and card, so an empty card selects the report.
    const QString problem = line.card.isEmpty() ? WriteReportPdf(line.report, source)
                                                : WriteWindingCardPdf(line.card, source);
    if (!problem.isEmpty()) {
        printError(problem);
        return 1;
    }
    return 0;
}
