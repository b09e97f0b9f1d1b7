#include "Mod_Pub_1.h"

#ifndef KIRIMO_CONTACT_EMAIL
#define KIRIMO_CONTACT_EMAIL "kirimo@example.org"
#endif

namespace Mod_Pub_1 {

tk::Form *PubObj = nullptr;
Form1 *MainForm = nullptr;
Form_Read_Me *ReadMeForm = nullptr;

QString OwnerLabel;
QString ProgName;
QString VersionDate;
QString Folder1;
QString Folder2;
short AssistMode = False;

QString MS_[kSheetRows][kSheetCols];
int nCalc = 0;
short Ie = 0;
float OpType = 0;
float GridX_[1001] = {};
float GridY_[1001] = {};

QString ContactAddress()
{
    return QStringLiteral(KIRIMO_CONTACT_EMAIL);
}

} // namespace Mod_Pub_1
