// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPage.h"
#include "PrintFailure.h"
#include "draw/TextPlacement.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/Platform.h"
#include "toolkit/Printer.h"
#include "toolkit/WaitT.h"

#include <QPointer>

namespace Mod_Pub_1 {

namespace {

// The AssistMode value that means on.
constexpr short kOn = -1;

// A control the window lacks is skipped.
void setShown(tk::Form *form, const char *name, int index, bool shown)
{
    if (!form)
        return;
    if (tk::Control *c = form->control(QLatin1String(name), index))
        c->setVisible(shown);
}

} // namespace

void Print_Page(Surface &on, const PageHeader &header, const short &AssistMode)
{
    // The window printed; it may be closed while the assist mode waits.
    const QPointer<tk::Form> form = &on.form;
    setShown(form, "lblZW", -1, false);
    for (int i = 0; i <= 9; ++i)
        setShown(form, "lblSousa", i, false);

    on.PrintSize = 8;
    on.PrintX = 1;
    on.PrintY = 1;
    Print_Msg(on, 3, 0, header.OwnerLabel);
    Print_Msg(on, 3, -2, header.VersionDate.mid(2, 8));
    Print_Msg(on, 0, -2, header.Folder1 + QStringLiteral(" /"));
    Print_Msg(on, 0, -2, header.Folder2 + QStringLiteral(" /"));
    Print_Msg(on, 0, -2, header.ProgName);
    Print_Msg(on, 3, -4, tk::Now().mid(2, 8));
    if (form->Name() == QLatin1String("Form_Read_Me"))
        Print_Msg(on, 1, -5, QStringLiteral("File Name : ") + header.ProgName + QStringLiteral(" の Read_Me"));

    // AssistMode is read here, after any earlier waits, and again at the end.
    if (AssistMode == kOn) {
        Wait_T(5);
    } else {
        setShown(form, "Line1", -1, false);
        setShown(form, "Line2", -1, false);
        // The print system answers later; meanwhile the drill goes on.
        if (tk::PrintForm(*form))
            tk::EndDoc([name = Pdf_File_Name(*form, tk::Now())](const tk::PrintResult &result, const QByteArray &pdf) {
                Print_Failed(result, pdf, name);
            });
    }
    // The rules come back in both branches. The assist mark comes back only while assist mode is
    // on.
    setShown(form, "Line1", -1, true);
    setShown(form, "Line2", -1, true);
    if (AssistMode == kOn)
        setShown(form, "lblZW", -1, true);
}

} // namespace Mod_Pub_1
