/*
 * Runs a program as a child process and collects its exit status and both output streams.
 * Environment, working folder and standard input are set before the start, since QProcess applies
 * them when it launches the child.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace ombrix::test {

ProgramResult runProgram(const std::vector<std::string>& arguments, const ProgramOptions& options)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    // Inserted last, so a caller's value replaces the display settings above.
    for (const auto& [name, value] : options.environment)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    child.setProcessEnvironment(environment);
    if (!options.folder.empty())
        child.setWorkingDirectory(QString::fromStdString(options.folder));
    // Without an input file QProcess keeps its own pipe to the child open.
    if (options.input != kOpenPipe)
        child.setStandardInputFile(options.input.empty() ? QProcess::nullDevice()
                                                         : QString::fromStdString(options.input));
    QStringList words;
    for (const std::string& argument : arguments)
        words.append(QString::fromStdString(argument));
    child.start(options.program.empty() ? QStringLiteral(OMBRIX_PROGRAM) : QString::fromStdString(options.program),
                words);
    ProgramResult result;
    // Also reached when the child cannot start; status keeps its initial -1.
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        result.err = "the program did not end";
        return result;
    }
    // A crash gives -1, apart from the exit codes 0 and 1 that tests expect.
    result.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.out = child.readAllStandardOutput().toStdString();
    result.err = child.readAllStandardError().toStdString();
    return result;
}

} // namespace ombrix::test
