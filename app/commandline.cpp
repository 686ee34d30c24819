#include "commandline.h"

#include "designfile.h"
#include "designreport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

const char* const Context = "CommandLine";

QString text(const char* source)
{
    return QCoreApplication::translate(Context, source);
}

void printError(const QString& message)
{
    std::fputs(qPrintable(message + u'\n'), stderr);
}

} // namespace

bool RunsWithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--report", "-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
        if (std::strcmp(argv[i], "--") == 0)
            return false;
    }
    return false;
}

CommandLine ParseCommandLine(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        text("Витковед: расчет силового трансформатора на Ш-образном сердечнике."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(
        QStringLiteral("report"),
        text("Записать отчет о расчете ФАЙЛ в документ ОТЧЕТ.pdf и выйти, не показывая окон."));
    parser.addOption(report);
    parser.addPositionalArgument(text("ФАЙЛ"), text("Файл расчета (.vitkoved), который открыть."),
                                 text("[ФАЙЛ]"));
    parser.addPositionalArgument(text("ОТЧЕТ.pdf"), text("С --report: куда записать отчет."),
                                 text("[ОТЧЕТ.pdf]"));
    parser.process(app);

    CommandLine line;
    const QStringList arguments = parser.positionalArguments();
    if (parser.isSet(report)) {
        if (arguments.size() == 2) {
            line.file = arguments[0];
            line.report = arguments[1];
        } else {
            line.error = text("Для отчета нужны файл расчета и файл PDF: vitkoved --report "
                              "ФАЙЛ ОТЧЕТ.pdf");
        }
    } else if (arguments.size() > 1) {
        line.error = text("Можно открыть только один файл расчета.");
    } else if (!arguments.isEmpty()) {
        line.file = arguments.first();
    }
    if (!line.error.isEmpty())
        printError(line.error);
    return line;
}

int WriteReportOf(const CommandLine& line)
{
    const DesignRead read = LoadDesignFile(line.file);
    if (!read.design) {
        printError(read.problem);
        return 1;
    }
    const QString problem = WriteReportPdf(
        line.report, {*read.design, QFileInfo(line.file).fileName(), QDate::currentDate()});
    if (!problem.isEmpty()) {
        printError(problem);
        return 1;
    }
    return 0;
}
