#include "Application.h"
#include "Form1.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Units.h"

#include <QApplication>

void Kirimo_Setup()
{
    tk::installFontSubstitution();
    tk::installMessageBox();
    QApplication::setApplicationName(QStringLiteral("kirimo"));
    QApplication::setApplicationDisplayName(QString());
}

int Kirimo_Run(int argc, char **argv)
{
    QApplication app(argc, argv);
    Kirimo_Setup();
    Form1 form;
    form.Form_Load();
    return app.exec();
}
