// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Form1.h"
#include "RecordKeeper.h"
#include "RecordsApi.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Units.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

void Kirimo_Setup()
{
    tk::installFontSubstitution();
    tk::installDialogs();
    QApplication::setApplicationName(QStringLiteral("kirimo"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationVersion(QStringLiteral(KIRIMO_VERSION));
}

// Reads the command line twice. The first pass runs with no window system and only answers --help
// and --version. The second runs after QApplication has taken out its own options and reports
// anything left over. Then it opens either the records window or the drill.
int Kirimo_Run(int argc, char **argv)
{
    // The command line is read before the window system is reached, so that
    // --help and --version also answer where there is no display.
    QApplication::setApplicationName(QStringLiteral("kirimo"));
    // Kirimo_Setup sets these too, but only once a QApplication exists; the help and version
    // answers below need them earlier.
    QApplication::setApplicationVersion(QStringLiteral(KIRIMO_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("脳のKirimo: a timed mental-arithmetic drill for children."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption recordsOption(QStringLiteral("records"),
                                           QStringLiteral("Shows the records of finished sheets instead of the drill."));
    parser.addOption(recordsOption);
    // Qt's own options (-platform, ...) are only known once the application
    // has taken them out; unknown options are told after that.
    parser.parse(arguments);
    if (parser.isSet(helpOption)) {
        QString help = parser.helpText();
        // With no QApplication yet, the parser's usage line carries this placeholder in place of
        // the program's name.
        help.replace(QStringLiteral("<executable_name>"), QStringLiteral("kirimo"));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("kirimo %s\n", KIRIMO_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    Kirimo_Setup();
    // Any positional argument is an error too: for "kirimo foo" this prints "unexpected argument
    // 'foo'" and exits with status 2.
    if (!parser.parse(QApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "kirimo: %s\nTry 'kirimo --help'.\n",
                     qPrintable(parser.positionalArguments().isEmpty()
                                    ? parser.errorText()
                                    : QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())));
        return 2;
    }

    if (parser.isSet(recordsOption)) {
        RecordsApi *api = Records_Api();
        if (!api) {
            std::fprintf(stderr, "kirimo: the records module cannot be loaded:\n%s\n", qPrintable(Records_LoadError()));
            return 1;
        }
        api->openWindow();
        // The records window deletes itself when closed, and the event loop returns once no window
        // is left.
        return app.exec();
    }

    // The keeper is made after the form and so destroyed before it, which lets its destructor
    // clear the hooks it set on the form.
    Form1 form;
    RecordKeeper keeper(form);
    // Loaded only now, so the keeper's hooks are already set when the window loads.
    form.Form_Load();
    return app.exec();
}
